# Run by the core's build (cmake/corelibrary.cmake) on its files: fails, naming each line, where
# one names a Qt module's macro other than Qt Core's (QT_WIDGETS_LIB, QT_GUI_LIB, ...) or uses
# __has_include, as what such a file compiles to differs between the core's own build, which sees
# Qt Core alone, and a screen's, which sees Qt Gui and Qt Widgets; on success touches STAMP.
#   cmake -DBASE=<folder the files are named from> "-DFILES=a.cpp;b.h" -DSTAMP=... -P modulebranches.cmake
set(ENV{LC_ALL} C)
execute_process(COMMAND grep -nHoE "\\<(QT_[A-Za-z0-9_]+_LIB|__has_include(_next)?)\\>" ${FILES}
                COMMAND awk -F: [[ $3 != "QT_CORE_LIB" { print "  " $1 ":" $2 ": " $3 } ]]
                WORKING_DIRECTORY ${BASE}
                OUTPUT_VARIABLE found RESULTS_VARIABLE results)
list(GET results 0 grep_result)
if(grep_result GREATER 1)
  message(FATAL_ERROR "Could not read the core's files: ${FILES}")
endif()
if(found)
  message(FATAL_ERROR "The core's code would differ in the screens' builds, which see Qt modules the core's "
                      "build does not; a core file may name no Qt module's macro but Qt Core's and use no "
                      "__has_include:\n${found}")
endif()
file(TOUCH ${STAMP})
