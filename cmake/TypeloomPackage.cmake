# A Debian package of the installed files: `cmake --build build --target package`
# writes build/typeloom_<version>_<arch>.deb. Its library dependencies are read
# from the binary by dpkg-shlibdeps, so they always match what it links.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME typeloom)
set(CPACK_PACKAGE_VENDOR "${TYPELOOM_COMPANY}")
set(CPACK_PACKAGE_CONTACT "${TYPELOOM_COMPANY}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "font browser with preview and character map")
set(CPACK_PACKAGE_DESCRIPTION
    "Typeloom lists the installed font families by category (TrueType, device, symbol and raster fonts, and your own favourites), previews any of them at 2 to 80 points in bold and italic, finds fonts by their first letters, and shows a character map of each font with the keystroke that types every character.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TYPELOOM_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time rather than linked, so dpkg-shlibdeps cannot see them: the
# X11 and Wayland platform plug-ins, without which Qt opens no window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own buttons and dialogs in the user's language, and the face that draws
# the Japanese texts; without them those texts are English or boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-cjk")

include(CPack)
