# Installing the game like a desktop application, and its Debian package (cpack -G DEB).
# The game reads its pictures and sounds relative to its own executable, so the executable,
# Graphic/ and Sound/ stay together in lib/harukaze; games/harukaze (where Debian puts the
# commands of games) is a relative symbolic link to it (the program resolves the link to find
# its folder).
set(HARUKAZE_APP_DIR lib/harukaze)
set(HARUKAZE_DOC_DIR share/doc/harukaze)

install(TARGETS harukaze RUNTIME DESTINATION ${HARUKAZE_APP_DIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/Graphic ${CMAKE_BINARY_DIR}/bin/Sound DESTINATION ${HARUKAZE_APP_DIR})
# Tells the game it is installed: it then writes only into the user's data folder.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/harukaze.installed DESTINATION ${HARUKAZE_APP_DIR})
# The icons are drawn by the asset generator in every freedesktop size.
install(DIRECTORY ${CMAKE_BINARY_DIR}/art/desktop/hicolor DESTINATION share/icons)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${HARUKAZE_DOC_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/example.harukaze_sogyoki.harukaze.metainfo.xml DESTINATION share/metainfo)

# What depends on the prefix or is compressed is written at install time: the link, the desktop
# entry (it starts the link by its full path, as games/ is not on every PATH, root's for one)
# and the gzipped manual page and changelog (gzip -n: no name or time inside, the same bytes
# every time). Each written file joins the install manifest like an installed one.
find_program(HARUKAZE_GZIP gzip REQUIRED)
install(CODE "set(harukaze_packaging \"${CMAKE_SOURCE_DIR}/packaging\")
              set(harukaze_gzip \"${HARUKAZE_GZIP}\")
              set(harukaze_app_dir ${HARUKAZE_APP_DIR})
              set(harukaze_doc_dir ${HARUKAZE_DOC_DIR})")
install(CODE [[
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  macro(harukaze_written path)
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${path}")
    message(STATUS "Installing: ${path}")
  endmacro()

  file(MAKE_DIRECTORY "${root}/games")
  file(REMOVE "${root}/games/harukaze")
  file(CREATE_LINK ../${harukaze_app_dir}/harukaze "${root}/games/harukaze" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${root}/games/harukaze")
  message(STATUS "Installing: ${root}/games/harukaze -> ../${harukaze_app_dir}/harukaze")

  file(READ "${harukaze_packaging}/harukaze.desktop" entry)
  string(REPLACE "\nExec=harukaze\n" "\nExec=${CMAKE_INSTALL_PREFIX}/games/harukaze\n" entry "${entry}")
  file(WRITE "${root}/share/applications/harukaze.desktop" "${entry}")
  harukaze_written("${root}/share/applications/harukaze.desktop")

  foreach(doc "harukaze.6;share/man/man6" "changelog;${harukaze_doc_dir}")
    list(GET doc 0 name)
    list(GET doc 1 dir)
    file(MAKE_DIRECTORY "${root}/${dir}")
    execute_process(COMMAND "${harukaze_gzip}" -9 -n -c "${harukaze_packaging}/${name}"
                    OUTPUT_FILE "${root}/${dir}/${name}.gz" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "gzip ${name}: ${rc}")
    endif()
    harukaze_written("${root}/${dir}/${name}.gz")
  endforeach()
]])

# The install tree holds the program, its pictures and sounds, the desktop entry and the icons.
add_test(NAME install_tree
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-tree-test
                 -P ${CMAKE_SOURCE_DIR}/tests/checks/install_tree.cmake)

set(CPACK_PACKAGE_NAME harukaze)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Harukaze project")
# The synopsis stays short (Debian: under 80 characters, no package name, no full stop).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "management simulation of a video game company, in Japanese")
# The long description in lines of at most 80 characters, as the control file wants them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "ハルカゼ創業記EX is a single-player management simulation whose texts are in"
  "Japanese. The player runs a small company that makes video games: hires staff,"
  "plans titles in meetings, watches the staff at work in an animated office,"
  "ships the titles and climbs the all-time sales ranking against the consoles"
  "and rival companies of the market.")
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

# The package passes lintian without an error or a warning and its AppStream metadata validates
# (skipped where lintian or appstreamcli is not installed).
add_test(NAME package_lint
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/checks/package_lint.sh ${CMAKE_BINARY_DIR} ${CMAKE_CPACK_COMMAND})
set_tests_properties(package_lint PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900)
