# SPDX-FileCopyrightText: 2012-2027 Corvane Software
# SPDX-License-Identifier: GPL-3.0-or-later

# A Debian package of the installed files: scripts/package.sh builds it and
# checks it with lintian. Its library dependencies are read from the binary by
# dpkg-shlibdeps, so they always match what it links.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME typeloom)
set(CPACK_PACKAGE_VENDOR "${TYPELOOM_COMPANY}")
set(CPACK_PACKAGE_CONTACT "${TYPELOOM_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "font browser with preview and character map")
# Debian shows each line as it stands: at most 80 columns, the leading space
# included; an empty line starts a new paragraph.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Typeloom lists the installed font families by category: TrueType, device,\n"
  "symbol and raster fonts, and your own favourites. It previews any of them\n"
  "at 2 to 80 points in bold and italic, beside a text of your own, and finds\n"
  "fonts by their first letters.\n"
  "\n"
  "Its character map shows the characters of a font with the keystroke that\n"
  "types each of them, and prints the map. The font name or a character is\n"
  "copied to the clipboard with one click.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TYPELOOM_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TYPELOOM_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, so dpkg-shlibdeps cannot see them. The X11 platform plug-in comes
# with libqt6gui6; the Wayland one, without which Qt cannot open a window when
# told to use Wayland, is qt6-wayland. The update check's https needs the
# system's certificates, and the window and the printouts draw their stand-in
# faces from the Liberation fonts. Qt's own buttons and dialogs come in the
# user's language from Qt's catalogues, and the Japanese texts are drawn in the
# CJK face. Without any of them the program still runs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, ca-certificates, fonts-liberation2, qt6-translations-l10n, fonts-noto-cjk")

# The install and cpack build only what their callers name: the program and
# its data (scripts/package.sh and the README's install build those first),
# not every test and benchmark, which by default they would build beforehand.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

include(CPack)
