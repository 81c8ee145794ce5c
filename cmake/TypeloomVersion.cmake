# SPDX-FileCopyrightText: 2012-2027 Corvane Software
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's one version record: the build, the About panel and the update
# check all read it from here.
set(TYPELOOM_VERSION 3.8.0)
set(TYPELOOM_COMPANY "Corvane Software")
set(TYPELOOM_PRODUCT "Typeloom")
# One reverse-DNS id names the desktop entry, the AppStream component, the
# icon and the window's desktop file, so the desktop ties them together.
set(TYPELOOM_APP_ID "com.corvanesoftware.Typeloom")
# Placeholders in a reserved domain until the maker publishes its pages.
set(TYPELOOM_HOMEPAGE "https://www.corvane.example/typeloom/")
set(TYPELOOM_RELEASE_DATE "2026-12-16")
# The rights run from the program's first year; the package's and the manual's
# to the year of the release, so that a build made later is the same.
set(TYPELOOM_FIRST_YEAR 2012)
string(SUBSTRING "${TYPELOOM_RELEASE_DATE}" 0 4 TYPELOOM_RELEASE_YEAR)
# Free software under the licence of the field's own tools: its SPDX id for the
# AppStream data and the package, and its name for the About panel.
set(TYPELOOM_LICENSE "GPL-3.0-or-later")
set(TYPELOOM_LICENSE_NAME "GNU General Public License, version 3 or later")
# Who answers for the Debian package: a name and a mail address.
set(TYPELOOM_MAINTAINER "Corvane Software <support@corvane.example>"
    CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")
