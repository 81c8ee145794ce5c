// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontbackend/installedfonts.h"

namespace Typeloom {

class FontconfigLibrary;
class QtFontSet;

// The installed families of the program's fontconfig configuration, given to
// Qt through the set of faces Qt knows.
class FontconfigInstalledFonts : public InstalledFonts {
public:
    FontconfigInstalledFonts(const FontconfigLibrary &library, QtFontSet &qtFonts);

    bool isInstalled(const QString &family) const override;
    bool hasOutlines(const QString &family) const override;
    bool addToQt(const QString &family) override;
    QString styleNameFor(const QString &family) const override;

private:
    const FontconfigLibrary &m_library;
    QtFontSet &m_qtFonts;
};

} // namespace Typeloom
