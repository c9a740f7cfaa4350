# The core library: the code that needs no windows. These checks keep it so:
# - it compiles against Qt Core's headers alone. Qt Core's own include folders hold the root of
#   every Qt module (so <QtWidgets/QApplication> would resolve), so the core takes Qt Core's usage
#   requirements with that root swapped for a folder that holds Qt Core alone;
# - each header is also compiled on its own with those headers alone (a header set verified by
#   CMake), so a header that only screens include is held to it too;
# - its objects are also linked whole into a shared library with --no-undefined against Qt Core
#   and ODBC only, so a call out of the core fails to link even where nothing calls that code (the
#   static library lets a program link just the objects it uses);
# - its sources, and one source including every header, are compiled once more keeping every
#   inline and internal function (a compiler drops those nothing calls), and none of those objects
#   may refer to a symbol that Qt Gui or Qt Widgets defines (cmake/guisymbols.cmake), weak or not.
#   They cannot be linked with --no-undefined: the standard library's kept inline functions refer
#   to symbols it does not export;
# - none of its files names a Qt module's macro but Qt Core's (QT_WIDGETS_LIB, ...) or uses
#   __has_include (cmake/modulebranches.cmake): the checks above see the core as its own build
#   compiles it, while a screen including a core header compiles it with Qt Gui and Qt Widgets.
#
#   marrowfen_core_library(name [EXCLUDE_FROM_ALL] [HEADERS_FROM dir] sources...)
# makes the static library <name> (with the usage requirements, Qt Core's among them, for what
# links it) from the objects <name>_objects, whose headers (named from dir, by default src/) are
# checked by <name>_objects_verify_interface_header_sets, the shared <name>_linked, the symbol
# check <name>_gui_free and the macro check <name>_core_only. Building <name> builds every check.

get_target_property(marrowfen_qt_core_headers Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
list(FILTER marrowfen_qt_core_headers INCLUDE REGEX "/QtCore$")
cmake_path(GET marrowfen_qt_core_headers PARENT_PATH marrowfen_qt_headers_root)
set(marrowfen_qt_core_only_root ${CMAKE_BINARY_DIR}/qt-core-only)
file(MAKE_DIRECTORY ${marrowfen_qt_core_only_root})
file(CREATE_LINK ${marrowfen_qt_core_headers} ${marrowfen_qt_core_only_root}/QtCore SYMBOLIC)
set(marrowfen_gui_symbols_check ${CMAKE_CURRENT_LIST_DIR}/guisymbols.cmake)
set(marrowfen_module_branches_check ${CMAKE_CURRENT_LIST_DIR}/modulebranches.cmake)
cmake_path(GET CMAKE_NM PARENT_PATH marrowfen_binutils)
find_program(marrowfen_cxxfilt c++filt HINTS ${marrowfen_binutils} REQUIRED)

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

  set(kept_sources ${sources})
  list(FILTER kept_sources EXCLUDE REGEX "\\.h$")
  if(headers)
    set(includes "")
    foreach(header IN LISTS headers)
      cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
      string(APPEND includes "#include \"${header}\"\n")
    endforeach()
    set(every_header ${CMAKE_CURRENT_BINARY_DIR}/${name}_every_header.cpp)
    file(CONFIGURE OUTPUT ${every_header} CONTENT "${includes}" @ONLY)
    list(APPEND kept_sources ${every_header})
  endif()
  add_library(${name}_kept OBJECT EXCLUDE_FROM_ALL ${kept_sources})
  target_link_libraries(${name}_kept PRIVATE ${name}_objects)
  target_compile_options(${name}_kept PRIVATE -O0 -g0 -fkeep-inline-functions -fkeep-static-functions)
  set(checked ${CMAKE_CURRENT_BINARY_DIR}/${name}_gui_free.stamp)
  add_custom_command(OUTPUT ${checked}
                     COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DCXXFILT=${marrowfen_cxxfilt}
                             -DQT_CORE=$<TARGET_FILE:Qt6::Core>
                             "-DQT_GUI=$<TARGET_FILE:Qt6::Gui>;$<TARGET_FILE:Qt6::Widgets>"
                             "-DOBJECTS=$<TARGET_OBJECTS:${name}_kept>" -DSTAMP=${checked}
                             -P ${marrowfen_gui_symbols_check}
                     DEPENDS ${name}_kept $<TARGET_OBJECTS:${name}_kept> ${marrowfen_gui_symbols_check}
                     VERBATIM)
  add_custom_target(${name}_gui_free DEPENDS ${checked})
  add_dependencies(${name} ${name}_gui_free)

  set(files "")
  set(named "")
  foreach(file IN LISTS sources)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND files ${file})
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    list(APPEND named ${file})
  endforeach()
  set(unbranched ${CMAKE_CURRENT_BINARY_DIR}/${name}_core_only.stamp)
  add_custom_command(OUTPUT ${unbranched}
                     COMMAND ${CMAKE_COMMAND} -DBASE=${PROJECT_SOURCE_DIR} "-DFILES=${named}" -DSTAMP=${unbranched}
                             -P ${marrowfen_module_branches_check}
                     DEPENDS ${files} ${marrowfen_module_branches_check}
                     VERBATIM)
  add_custom_target(${name}_core_only DEPENDS ${unbranched})
  add_dependencies(${name} ${name}_core_only)
  if(headers)
    add_dependencies(${name} ${name}_objects_verify_interface_header_sets)
  endif()
endfunction()
