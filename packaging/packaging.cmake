# SPDX-License-Identifier: GPL-3.0-or-later
# Installation as a desktop program: the executable, its desktop entry, AppStream metainfo and icon in the
# standard places; a Debian package built by CPack; and tests that validate the desktop entry and the metainfo.
include(GNUInstallDirs)

set(MURVANTEL_APP_ID "org.murvantel.murvantel")
set(MURVANTEL_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

install(TARGETS murvantel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${MURVANTEL_PACKAGING_DIR}/${MURVANTEL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${MURVANTEL_PACKAGING_DIR}/${MURVANTEL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The icon: scalable, and drawn from it at every size the icon theme knows (scripts/icons.sh).
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/murvantel.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${MURVANTEL_APP_ID}.svg)
foreach(groesse 16 22 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/murvantel-${groesse}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/apps
          RENAME ${MURVANTEL_APP_ID}.png)
endforeach()

# Who answers for the package; a distribution sets its own.
set(MURVANTEL_MAINTAINER "Murvantel-Team <team@murvantel.org>" CACHE STRING "Maintainer of the Debian package")

# The manual page and the changelog, compressed as Debian wants them (reproducibly, without a time stamp).
find_program(GZIP gzip REQUIRED)
configure_file(${MURVANTEL_PACKAGING_DIR}/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
foreach(datei murvantel.1 changelog)
  if(datei STREQUAL "murvantel.1")
    set(quelle ${MURVANTEL_PACKAGING_DIR}/murvantel.1)
  else()
    set(quelle ${CMAKE_BINARY_DIR}/packaging/changelog)
  endif()
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${datei}.gz
                     COMMAND ${GZIP} -9nc ${quelle} > ${CMAKE_BINARY_DIR}/packaging/${datei}.gz
                     DEPENDS ${quelle} VERBATIM)
endforeach()
add_custom_target(murvantel_packaging_files ALL
                  DEPENDS ${CMAKE_BINARY_DIR}/packaging/murvantel.1.gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/murvantel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The package is native (its version has no Debian revision): its changelog is changelog.gz.
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${MURVANTEL_PACKAGING_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/murvantel)

# The test command validates both files.
if(MURVANTEL_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  # A missing tool makes its test fail with the tool's name rather than skip it silently.
  if(NOT DESKTOP_FILE_VALIDATE)
    set(DESKTOP_FILE_VALIDATE desktop-file-validate)
  endif()
  if(NOT APPSTREAMCLI)
    set(APPSTREAMCLI appstreamcli)
  endif()
  add_test(NAME desktop_entry_valid
           COMMAND ${DESKTOP_FILE_VALIDATE} ${MURVANTEL_PACKAGING_DIR}/${MURVANTEL_APP_ID}.desktop)
  add_test(NAME metainfo_valid
           COMMAND ${APPSTREAMCLI} validate --no-net --pedantic
                   ${MURVANTEL_PACKAGING_DIR}/${MURVANTEL_APP_ID}.metainfo.xml)
  # Clean means no error, warning, info or pedantic hint either.
  set_tests_properties(metainfo_valid PROPERTIES FAIL_REGULAR_EXPRESSION "(^|\n)[EWIP]: ")
endif()

# The Debian package: `cpack -G DEB` in a build directory (see README.md).
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "murvantel")
set(CPACK_PACKAGE_VENDOR "Murvantel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Übungsprogramm für Mathematik der Klassen 7 bis 9")
# Lines of at most 80 characters, as Debian's control files want them.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Murvantel ist ein Übungsprogramm für Mathematik der Mittelstufe mit\n"
    "deutscher Oberfläche: Parabeln, Potenz- und Exponentialfunktionen,\n"
    "Geraden und ihre Schnittpunkte, Wertetabellen, quadratische Gleichungen\n"
    "und Berechnungen in rechtwinkligen Dreiecken.")
set(CPACK_PACKAGE_CONTACT "${MURVANTEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MURVANTEL_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://murvantel.org/")
# The German texts of Qt's dialogs, the fonts that stand in for Arial and Courier New, and the platform plugins that
# draw the windows, and SQLite's driver for Qt SQL, a plugin that keeps the history of answers; the libraries the program links (Qt, C, C++) come from the binary itself through
# dpkg-shlibdeps, each once. Wayland sessions run it natively with Qt's Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation2, qt6-qpa-plugins, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS
         ", libqt6widgets6, libqt6gui6, libqt6core6, libqt6sql6, libqt6printsupport6, libc6, libstdc++6, libgcc-s1")
endif()
include(CPack)
