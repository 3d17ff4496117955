# Installing the game like a desktop application, and its Debian package (cpack -G DEB).
# The game reads its pictures and sounds relative to its own executable, so the executable,
# Graphic/ and Sound/ stay together in lib/harukaze; bin/harukaze is a relative symbolic link
# to it (the program resolves the link to find its folder).
set(HARUKAZE_APP_DIR lib/harukaze)

install(TARGETS harukaze RUNTIME DESTINATION ${HARUKAZE_APP_DIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/Graphic ${CMAKE_BINARY_DIR}/bin/Sound DESTINATION ${HARUKAZE_APP_DIR})
# Tells the game it is installed: it then writes only into the user's data folder.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/harukaze.installed DESTINATION ${HARUKAZE_APP_DIR})
install(CODE "
  set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/harukaze\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(REMOVE \"\${link}\")
  file(CREATE_LINK ../${HARUKAZE_APP_DIR}/harukaze \"\${link}\" SYMBOLIC)
  message(STATUS \"Installing: \${link} -> ../${HARUKAZE_APP_DIR}/harukaze\")
")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/harukaze.desktop DESTINATION share/applications)
# The icons are drawn by the asset generator in every freedesktop size.
install(DIRECTORY ${CMAKE_BINARY_DIR}/art/desktop/hicolor DESTINATION share/icons)

# The install tree holds the program, its pictures and sounds, the desktop entry and the icons.
add_test(NAME install_tree
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-tree-test
                 -P ${CMAKE_SOURCE_DIR}/tests/checks/install_tree.cmake)

set(CPACK_PACKAGE_NAME harukaze)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Harukaze project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ハルカゼ創業記EX: a game-company management simulation in Japanese")
set(CPACK_PACKAGE_DESCRIPTION
    "Run a small company that makes video games: hire staff, plan and develop titles, ship them and climb the sales ranking.")
set(CPACK_PACKAGE_CONTACT "Harukaze project <harukaze@harukaze-sogyoki.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The build keeps its debugging symbols; the package does not carry them.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://harukaze-sogyoki.example/")
# The shared libraries the program links (Qt 6 Widgets, Multimedia, Charts, the C++ runtime)
# are found by dpkg-shlibdeps; the window-system and sound plug-ins ship in libqt6gui6 and
# libqt6multimedia6, which that brings in. The Japanese font the windows need is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-japanese-gothic")
include(CPack)
