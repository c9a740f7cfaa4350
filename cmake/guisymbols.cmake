# Run by the core's build (cmake/corelibrary.cmake) on its objects compiled keeping every inline and
# internal function: fails, naming each, where one refers to a symbol that Qt Gui or Qt Widgets
# defines and Qt Core does not, weak or not; on success touches STAMP.
#   cmake -DNM=... -DCXXFILT=... -DQT_CORE=... "-DQT_GUI=gui;widgets" "-DOBJECTS=a.o;b.o" -DSTAMP=...
#         -P guisymbols.cmake
set(ENV{LC_ALL} C)
function(defined_by variable libraries)
  set(symbols "")
  foreach(library IN LISTS libraries)
    execute_process(COMMAND ${NM} -D --defined-only --format=just-symbols ${library}
                    OUTPUT_VARIABLE defined COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND symbols "${defined}")
  endforeach()
  set(${variable} "${symbols}" PARENT_SCOPE)
endfunction()
defined_by(core "${QT_CORE}")
defined_by(gui "${QT_GUI}")
file(WRITE ${STAMP}.core "${core}")
file(WRITE ${STAMP}.gui "${gui}")

execute_process(COMMAND ${NM} -u -A --format=posix ${OBJECTS}
                COMMAND awk [[
                  { sub(/@.*/, "") }
                  FILENAME == ARGV[1] { core[$0]; next }
                  FILENAME == ARGV[2] { if (!($0 in core)) gui[$0]; next }
                  $(NF - 1) in gui { sub(/:$/, "", $1); print "  " $1 " refers to " $(NF - 1) }
                ]] ${STAMP}.core ${STAMP}.gui -
                COMMAND ${CXXFILT}
                OUTPUT_VARIABLE found COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${STAMP}.core ${STAMP}.gui)
if(found)
  message(FATAL_ERROR "The core refers to what Qt Gui or Qt Widgets defines:\n${found}")
endif()
file(TOUCH ${STAMP})
