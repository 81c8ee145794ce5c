// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/fontconfiginstalledfonts.h"
#include "fontbackend/fontconfiglibrary.h"
#include "fontbackend/qtfontset.h"

namespace Typeloom {

FontconfigInstalledFonts::FontconfigInstalledFonts(const FontconfigLibrary &library,
                                                   QtFontSet &qtFonts)
    : m_library(library)
    , m_qtFonts(qtFonts) {}

bool FontconfigInstalledFonts::isInstalled(const QString &family) const {
    return m_library.hasFamily(family);
}

bool FontconfigInstalledFonts::hasOutlines(const QString &family) const {
    return m_library.hasOutlineFamily(family);
}

bool FontconfigInstalledFonts::addToQt(const QString &family) {
    return m_qtFonts.add(family);
}

QString FontconfigInstalledFonts::styleNameFor(const QString &family) const {
    return m_qtFonts.styleNameFor(family);
}

} // namespace Typeloom
