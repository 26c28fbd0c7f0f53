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
install(FILES ${CMAKE_SOURCE_DIR}/resources/MAINICON.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps
        RENAME ${MURVANTEL_APP_ID}.png)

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
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Murvantel ist ein Übungsprogramm für Mathematik der Mittelstufe mit deutscher Oberfläche: Parabeln, "
    "Potenz- und Exponentialfunktionen, Geraden und ihre Schnittpunkte, Wertetabellen, quadratische "
    "Gleichungen und Berechnungen in rechtwinkligen Dreiecken.")
set(CPACK_PACKAGE_CONTACT "Murvantel <murvantel@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://murvantel.org/")
# Debian's own Qt packages, the German texts of Qt's dialogs, the fonts that stand in for Arial and
# Courier New, and the platform plugins that draw the windows.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6, libqt6gui6, libqt6core6, qt6-translations-l10n, fonts-liberation2, qt6-qpa-plugins")
# The C and C++ libraries (and exact versions of the above) come from the binary itself where dpkg-shlibdeps is
# at hand.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libc6, libstdc++6, libgcc-s1")
endif()
include(CPack)
