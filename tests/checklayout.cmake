# Checks the rules of the tree that the include roots cannot: run as
#   cmake -DSOURCE_DIR=... -DFILL_PROGRAM=... -DOBJDUMP=... -P checklayout.cmake
# - the document, its canvas, the history's storage and the tools sit below the main window:
#   nothing in window/document, window/canvas, window/history or window/tools includes app/;
# - the document knows neither the canvas nor the tools that show and edit it;
# - the history's storage knows neither the document nor the tools;
# - the command-line filler runs without widgets: vantify-fill does not need Qt Widgets.
# (The engine cannot include the window's headers at all: its include root is engine/ alone.)

set(failures "")

function(forbid_includes folder pattern why)
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" lines REGEX "^#include \"${pattern}")
        foreach(line IN LISTS lines)
            list(APPEND failures "${source}: ${line} (${why})")
        endforeach()
    endforeach()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

forbid_includes(window/document "app/" "the document sits below the main window")
forbid_includes(window/canvas "app/" "the canvas sits below the main window")
forbid_includes(window/history "app/" "the history's storage sits below the main window")
forbid_includes(window/tools "app/" "the tools sit below the main window")
forbid_includes(window/document "canvas/" "the document knows no view")
forbid_includes(window/document "tools/" "the document knows no tool")
forbid_includes(window/history "document/" "the history's storage knows no document")
forbid_includes(window/history "canvas/" "the history's storage knows no canvas")
forbid_includes(window/history "tools/" "the history's storage knows no tool")

execute_process(COMMAND "${OBJDUMP}" -p "${FILL_PROGRAM}" OUTPUT_VARIABLE headers RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    list(APPEND failures "cannot read the libraries that ${FILL_PROGRAM} needs")
elseif(headers MATCHES "NEEDED +libQt5Widgets")
    list(APPEND failures "${FILL_PROGRAM} links Qt Widgets")
endif()

if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()
message(STATUS "The tree keeps its rules")
