# The core library: the code that needs no windows. Two checks keep it so:
# - it compiles against Qt Core's headers alone. Qt Core's own include folders hold the root of
#   every Qt module (so <QtWidgets/QApplication> would resolve), so the core takes Qt Core's usage
#   requirements with that root swapped for a folder that holds Qt Core alone;
# - each header is also compiled on its own with those headers alone (a header set verified by
#   CMake), so a header that only screens include is held to it too;
# - its objects are also linked whole into a shared library with --no-undefined against Qt Core
#   and ODBC only, so a call into the GUI fails to link even where nothing calls that code (the
#   static library lets a program link just the objects it uses).
#
#   marrowfen_core_library(name [EXCLUDE_FROM_ALL] [HEADERS_FROM dir] sources...)
# makes the static library <name> (with the usage requirements, Qt Core's among them, for what
# links it) from the objects <name>_objects, whose headers (named from dir, by default src/) are
# checked by <name>_objects_verify_interface_header_sets, and the shared <name>_linked. Building
# <name> builds both checks.

get_target_property(marrowfen_qt_core_headers Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
list(FILTER marrowfen_qt_core_headers INCLUDE REGEX "/QtCore$")
cmake_path(GET marrowfen_qt_core_headers PARENT_PATH marrowfen_qt_headers_root)
set(marrowfen_qt_core_only_root ${CMAKE_BINARY_DIR}/qt-core-only)
file(MAKE_DIRECTORY ${marrowfen_qt_core_only_root})
file(CREATE_LINK ${marrowfen_qt_core_headers} ${marrowfen_qt_core_only_root}/QtCore SYMBOLIC)

function(marrowfen_core_library name)
  cmake_parse_arguments(PARSE_ARGV 1 core "EXCLUDE_FROM_ALL" "HEADERS_FROM" "")
  if(core_EXCLUDE_FROM_ALL)
    set(exclude EXCLUDE_FROM_ALL)
  endif()
  if(NOT core_HEADERS_FROM)
    set(core_HEADERS_FROM ${PROJECT_SOURCE_DIR}/src)
  endif()
  set(sources ${core_UNPARSED_ARGUMENTS})
  set(headers ${sources})
  list(FILTER headers INCLUDE REGEX "\\.h$")

  # What the objects are compiled with is also their interface, so that each header is checked
  # with Qt Core's headers alone; Qt Core itself comes to users through <name>.
  add_library(${name}_objects OBJECT ${exclude} ${sources})
  if(headers)
    target_sources(${name}_objects PUBLIC FILE_SET HEADERS BASE_DIRS ${core_HEADERS_FROM} FILES ${headers})
  endif()
  target_include_directories(${name}_objects PUBLIC ${PROJECT_SOURCE_DIR}/src)
  string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" root_pattern "${marrowfen_qt_headers_root}")
  set(qt_core "$<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>")
  target_include_directories(${name}_objects SYSTEM PUBLIC ${marrowfen_qt_core_only_root}
                             "$<FILTER:${qt_core},EXCLUDE,^${root_pattern}/?$>")
  target_compile_definitions(${name}_objects PUBLIC
                             $<TARGET_PROPERTY:Qt6::Core,INTERFACE_COMPILE_DEFINITIONS>)
  target_compile_options(${name}_objects PUBLIC $<TARGET_PROPERTY:Qt6::Core,INTERFACE_COMPILE_OPTIONS>)
  set_target_properties(${name}_objects PROPERTIES POSITION_INDEPENDENT_CODE ON VERIFY_INTERFACE_HEADER_SETS ON)
  target_link_libraries(${name}_objects PUBLIC PkgConfig::ODBC)

  add_library(${name} STATIC ${exclude})
  target_link_libraries(${name} PUBLIC ${name}_objects Qt6::Core)

  add_library(${name}_linked SHARED ${exclude})
  target_link_libraries(${name}_linked PRIVATE ${name}_objects Qt6::Core PkgConfig::ODBC)
  target_link_options(${name}_linked PRIVATE LINKER:--no-undefined)
  add_dependencies(${name} ${name}_linked)
  if(headers)
    add_dependencies(${name} ${name}_objects_verify_interface_header_sets)
  endif()
endfunction()
