# SPDX-FileCopyrightText: 2012-2027 Corvane Software
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the program's plug-ins are built and installed, and so where it looks
# for them. A program that runs from this build tree loads the build's own
# plug-ins; any other one loads those installed beside it, found from its own
# folder. No path the program looks in ever comes from its environment.
include(GNUInstallDirs)

# The network classes, which the update check alone needs.
set(TYPELOOM_HTTP_PLUGIN_NAME typeloom_http)
set(TYPELOOM_HTTP_PLUGIN_FILE_NAME
    ${CMAKE_SHARED_MODULE_PREFIX}${TYPELOOM_HTTP_PLUGIN_NAME}${CMAKE_SHARED_MODULE_SUFFIX})

# The build tree as the running program sees its own folder: with any links
# in its path resolved.
file(REAL_PATH ${CMAKE_BINARY_DIR} TYPELOOM_REAL_BINARY_DIR)
set(TYPELOOM_PLUGIN_BUILD_DIR ${TYPELOOM_REAL_BINARY_DIR}/plugins)

# The program's private folder, one level down: the Debian package's
# generator gives a package whose libraries lie in /usr/lib or a folder right
# in it maintainer scripts that run ldconfig, which a private plug-in does not
# need and lintian rightly warns of.
set(TYPELOOM_PLUGIN_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/typeloom/plugins)
file(RELATIVE_PATH TYPELOOM_PLUGIN_DIR_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBDIR}/typeloom/plugins)
