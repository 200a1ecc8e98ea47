# Installation of the program, the command-line filler, their manual pages and the desktop
# integration: the launcher entry (so that the program appears under "Open with" for JPEG, PNG and
# BMP files), the AppStream metainfo and the application icon in the hicolor theme. All three
# share one reverse-DNS id.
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

# The metainfo names the product web site's pages when the build names a site, and no address
# otherwise.
set(VANTIFY_METAINFO_URLS "")
if(NOT VANTIFY_WEBSITE STREQUAL "")
    string(REPLACE "&" "&amp;" website "${VANTIFY_WEBSITE}")
    string(APPEND VANTIFY_METAINFO_URLS
           "  <url type=\"homepage\">${website}/</url>\n"
           "  <url type=\"help\">${website}/tutorials.html</url>\n")
endif()
set(vantify_metainfo ${CMAKE_BINARY_DIR}/desktop/${VANTIFY_APP_ID}.metainfo.xml)
configure_file(${vantify_desktop_dir}/${VANTIFY_APP_ID}.metainfo.xml.in ${vantify_metainfo} @ONLY)
install(FILES ${vantify_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${vantify_desktop_dir}/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_SOURCE_DIR}/docs/man/vantify.1 ${PROJECT_SOURCE_DIR}/docs/man/vantify-fill.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Installs into a scratch prefix and validates the installed desktop entry and metainfo with
# desktop-file-validate (Debian package desktop-file-utils) and appstreamcli (package appstream).
if(BUILD_TESTING)
    add_test(NAME desktop_integration
             COMMAND ${CMAKE_COMMAND} -D BUILD_DIR=${CMAKE_BINARY_DIR}
                     -D PREFIX=${CMAKE_BINARY_DIR}/desktop-integration-test
                     -D APP_ID=${VANTIFY_APP_ID}
                     -D BINDIR=${CMAKE_INSTALL_BINDIR}
                     -D DATADIR=${CMAKE_INSTALL_DATADIR}
                     -D MANDIR=${CMAKE_INSTALL_MANDIR}
                     -P ${vantify_desktop_dir}/validate.cmake)
endif()
