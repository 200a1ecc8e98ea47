# Installation of the program, the command-line filler and the desktop integration: the launcher
# entry (so that the program appears under "Open with" for JPEG, PNG and BMP files), the AppStream
# metainfo and the application icon in the hicolor theme. All three share one reverse-DNS id.
# Included by the top-level CMakeLists.txt after the executables and include(CTest).
include(GNUInstallDirs)

set(VANTIFY_APP_ID com.quorvane.Vantify)
set(vantify_desktop_dir ${CMAKE_CURRENT_LIST_DIR}/desktop)

install(TARGETS vantify RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET vantify-fill)
    install(TARGETS vantify-fill RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${vantify_desktop_dir}/${VANTIFY_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${vantify_desktop_dir}/${VANTIFY_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${vantify_desktop_dir}/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Installs into a scratch prefix and validates the installed desktop entry and metainfo with
# desktop-file-validate (Debian package desktop-file-utils) and appstreamcli (package appstream).
if(BUILD_TESTING)
    add_test(NAME desktop_integration
             COMMAND ${CMAKE_COMMAND} -D BUILD_DIR=${CMAKE_BINARY_DIR}
                     -D PREFIX=${CMAKE_BINARY_DIR}/desktop-integration-test
                     -D APP_ID=${VANTIFY_APP_ID}
                     -D BINDIR=${CMAKE_INSTALL_BINDIR}
                     -D DATADIR=${CMAKE_INSTALL_DATADIR}
                     -P ${vantify_desktop_dir}/validate.cmake)
endif()
