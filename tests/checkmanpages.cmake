# Checks the manual pages: run as
#   cmake -DMAN_DIR=... -DFILL_PROGRAM=... -DGROFF=... -P checkmanpages.cmake
# - every page renders without a warning from groff's man macros;
# - vantify-fill's page names every option that "vantify-fill --help" lists, so that an option
#   added to the program cannot go undocumented.

cmake_minimum_required(VERSION 3.20)

set(failures "")

foreach(page vantify.1 vantify-fill.1)
    execute_process(COMMAND ${GROFF} -man -ww -z -Tutf8 ${MAN_DIR}/${page}
                    RESULT_VARIABLE result ERROR_VARIABLE warnings)
    if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
        list(APPEND failures "${page} does not render cleanly: ${warnings}")
    endif()
endforeach()

execute_process(COMMAND ${FILL_PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "vantify-fill --help failed")
endif()
# The options as the help writes them: after a blank, a bracket, a bar or a comma. Square
# brackets would keep CMake from splitting the list of matches, so they become blanks first.
string(REGEX REPLACE "[][]" " " help "${help}")
string(REGEX MATCHALL "[ \n(|,]--?[a-z][a-z-]*" matches "${help}")
set(options "")
foreach(match IN LISTS matches)
    string(SUBSTRING "${match}" 1 -1 option)
    list(APPEND options ${option})
endforeach()
list(REMOVE_DUPLICATES options)
if(NOT "--mask" IN_LIST options OR NOT "-o" IN_LIST options)
    message(FATAL_ERROR "no options found in the help: ${help}")
endif()

# Rendered as plain text on long lines without hyphenation, so that an option stays whole.
execute_process(COMMAND ${GROFF} -man -Tascii -rLL=1000n -rHY=0 -P-cbou ${MAN_DIR}/vantify-fill.1
                OUTPUT_VARIABLE page)
foreach(option IN LISTS options)
    if(NOT page MATCHES "(^|[^a-z-])${option}([^a-z-]|$)")
        list(APPEND failures "vantify-fill.1 does not document ${option}")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()
