# marrowfen_core_sources(<variable> <folder>) sets <variable> to every file under <folder>, taken
# by glob so that a new file joins without a change to CMake. The core's build checks see its
# .cpp sources and .h headers only, so a file of any other ending there (a .hpp, an .inl) would
# escape them while screens could still include it: the configure step fails on one instead.
function(marrowfen_core_sources variable folder)
  file(GLOB_RECURSE files LIST_DIRECTORIES false CONFIGURE_DEPENDS ${folder}/*)
  set(unchecked ${files})
  list(FILTER unchecked EXCLUDE REGEX "\\.(cpp|h)$")
  if(unchecked)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    list(TRANSFORM unchecked REPLACE "^${PROJECT_SOURCE_DIR}/" "")
    list(JOIN unchecked "\n  " named)
    message(FATAL_ERROR "${folder}/ may hold .cpp and .h files only, as the core's build checks "
                        "see no others. Rename or move:\n  ${named}")
  endif()
  set(${variable} ${files} PARENT_SCOPE)
endfunction()
