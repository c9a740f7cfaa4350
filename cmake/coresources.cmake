# marrowfen_core_sources(<variable> <folder>) sets <variable> to the .cpp sources and .h headers
# under <folder>, taken by glob so that a new file joins without a change to CMake. The core's
# build checks see those only, so a file of another source's ending there (.hpp, .inl, .cc, .H and
# the rest of the list the structure checks read too, scripts/source-endings.txt), which screens
# could include unchecked, fails the configure step, which names it. Any other file is passed
# over, as an editor's swap or backup (.x.cpp.swp, x.cpp~, x.cpp.orig) or a link to nothing (an
# editor's lock, .#x.cpp).
set(marrowfen_source_endings_file ${CMAKE_CURRENT_LIST_DIR}/../scripts/source-endings.txt)
file(STRINGS ${marrowfen_source_endings_file} marrowfen_source_endings REGEX "^\\.")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${marrowfen_source_endings_file})

function(marrowfen_core_sources variable folder)
  file(GLOB_RECURSE files LIST_DIRECTORIES false CONFIGURE_DEPENDS ${folder}/*)
  set(sources "")
  set(unchecked "")
  foreach(file IN LISTS files)
    cmake_path(GET file EXTENSION LAST_ONLY ending)
    string(TOLOWER "${ending}" ending)
    if(NOT EXISTS ${file})
      continue()
    elseif(file MATCHES "\\.(cpp|h)$")
      list(APPEND sources ${file})
    elseif(ending IN_LIST marrowfen_source_endings)
      list(APPEND unchecked ${file})
    endif()
  endforeach()
  if(unchecked)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    list(TRANSFORM unchecked REPLACE "^${PROJECT_SOURCE_DIR}/" "")
    list(JOIN unchecked "\n  " named)
    message(FATAL_ERROR "${folder}/ may hold no sources but .cpp and .h files, as the core's build "
                        "checks see no others. Rename or move:\n  ${named}")
  endif()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
