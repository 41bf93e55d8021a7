# cpack -G DEB: zorvane_<version>_amd64.deb from the install rules, installed under /usr. Depends
# comes from the shared libraries the executable links (dpkg-shlibdeps), plus what it loads at
# run time: the General MIDI sound font and Qt's platform plugins.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Équipe Zorvane")
set(CPACK_PACKAGE_CONTACT "${ZORVANE_MAINTENEUR}")
# English, the language Debian's descriptions are translated from; the game itself speaks French.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: steer a ball and a square to collect the gems")
set(CPACK_PACKAGE_DESCRIPTION [[
On a board of 16 by 12 cells, you steer two pieces, a ball and a square, one
at a time. A piece slides until the edge, a wall or the other piece stops it;
the ball collects the gems it crosses, and a gem stops the square. The game
records the shortest solution of each level and can replay it; its level
editor makes new level sets. The game's texts are in French.]])
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zorvane.org")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZORVANE_MAINTENEUR}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The audio libraries are loaded at run time (dlopen), which dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "timgm6mb-soundfont, qt6-qpa-plugins, libsdl2-mixer-2.0-0, libsdl2-2.0-0, libasound2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# The desktop entry is written with the final prefix, /usr, not the packaging folder's.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Reproducible: every file of the package dated from the last commit (see Reproductible.cmake.in).
execute_process(COMMAND date -u -d "${ZORVANE_DATE_CHANGELOG}" +%s
                OUTPUT_VARIABLE ZORVANE_EPOQUE_CHANGELOG OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${PROJECT_SOURCE_DIR}/cmake/Reproductible.cmake.in
               ${CMAKE_BINARY_DIR}/CPackReproductible.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackReproductible.cmake)
include(CPack)
