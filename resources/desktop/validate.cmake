# Installs the build in BUILD_DIR into the scratch prefix PREFIX and checks what landed there:
# both executables and their manual pages, the application icon, and the desktop entry and
# AppStream metainfo of APP_ID, which must pass desktop-file-validate and appstreamcli
# validate-tree (which also checks that the metainfo and the desktop entry agree); the desktop
# entry's icon is the one of APP_ID.
# Usage: cmake -D BUILD_DIR=... -D PREFIX=... -D APP_ID=... -D BINDIR=bin -D DATADIR=share
#              -D MANDIR=share/man
#              -P validate.cmake
foreach(var BUILD_DIR PREFIX APP_ID BINDIR DATADIR MANDIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI)
    message(FATAL_ERROR "desktop-file-validate and appstreamcli are needed "
                        "(Debian packages desktop-file-utils and appstream)")
endif()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(desktop_file ${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop)
foreach(file ${BINDIR}/vantify ${BINDIR}/vantify-fill
             ${MANDIR}/man1/vantify.1 ${MANDIR}/man1/vantify-fill.1
             ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
             ${DATADIR}/icons/hicolor/256x256/apps/${APP_ID}.png
             ${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

file(STRINGS ${desktop_file} icon REGEX "^Icon=")
if(NOT icon STREQUAL "Icon=${APP_ID}")
    message(FATAL_ERROR "${desktop_file} names the icon ${icon}, not ${APP_ID}")
endif()
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop_file} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate rejects ${desktop_file}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${PREFIX} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli rejects the metainfo installed under ${PREFIX}")
endif()
