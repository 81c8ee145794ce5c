// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace Typeloom {

// The installed families as the program's own fontconfig configuration lists
// them, and the way one reaches Qt. Qt knows only the window's faces until a
// family is given to it, so whatever draws or measures a family outside the
// preview (the printouts) asks here whether it is installed and gives it to Qt
// first; asking Qt instead would find only what was shown before.
class InstalledFonts {
    Q_DISABLE_COPY(InstalledFonts)

public:
    InstalledFonts() = default;
    virtual ~InstalledFonts();
    // True when a face carries `family` as one of its names, up to case.
    virtual bool isInstalled(const QString &family) const = 0;
    // True when a face with outlines carries `family` as one of its names, up
    // to case. A family installed only as bitmaps cannot be drawn at the
    // printouts' sizes.
    virtual bool hasOutlines(const QString &family) const = 0;
    // Gives Qt the faces of `family` it does not have yet. False when Qt could
    // not read one of the family's files.
    virtual bool addToQt(const QString &family) = 0;
    // The style name the family is asked for with, so that Qt draws its own
    // faces; empty for almost every family.
    virtual QString styleNameFor(const QString &family) const = 0;
};

} // namespace Typeloom
