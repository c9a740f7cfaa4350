# Builds one target of the build folder and passes only when that fails for the expected reason:
#   cmake -DBUILD_DIR=... -DTARGET=... -DEXPECTED=text -P expectfailure.cmake
set(ENV{LC_ALL} C)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "${TARGET} was built; it must fail with \"${EXPECTED}\"")
endif()
string(FIND "${output}" "${EXPECTED}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${TARGET} failed, but without \"${EXPECTED}\":\n${output}")
endif()
message(STATUS "${TARGET} failed as it must: ${EXPECTED}")
