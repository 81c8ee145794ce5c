// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

namespace Typeloom {

// Prints the character map of a family, in portrait for layout 0 and in
// landscape for layout 1. An empty family prints in the printer's own font.
class ChrMapPrinter {
    Q_DISABLE_COPY(ChrMapPrinter)

public:
    ChrMapPrinter() = default;
    virtual ~ChrMapPrinter();
    static constexpr qint16 kPortraitLayout = 0;
    static constexpr qint16 kLandscapeLayout = 1;

    virtual void PrintChrMap(const QString &family, qint16 layout) = 0;
};

} // namespace Typeloom
