# Builds one target of the build folder, or configures a source folder into it, and passes only
# when that fails for the expected reason:
#   cmake -DBUILD_DIR=... -DTARGET=... -DEXPECTED=text -P expectfailure.cmake
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... [-DMARROWFEN_SOURCE_DIR=...] -DEXPECTED=text -P expectfailure.cmake
set(ENV{LC_ALL} C)
if(SOURCE_DIR)
  set(step ${SOURCE_DIR})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -DMARROWFEN_SOURCE_DIR=${MARROWFEN_SOURCE_DIR}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
else()
  set(step ${TARGET})
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "${step} succeeded; it must fail with \"${EXPECTED}\"")
endif()
string(FIND "${output}" "${EXPECTED}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${step} failed, but without \"${EXPECTED}\":\n${output}")
endif()
message(STATUS "${step} failed as it must: ${EXPECTED}")
