// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/component.h"

#include <QString>

namespace Typeloom {

// The printer selection: lets the user pick the program's printer and
// remembers it under the program's name and settings file.
class clsPrinterSetup : public Component {
public:
    static constexpr const char *kComponentId = "crvnpsel.clsPrinterSetup";

    // Nonzero when the user confirmed a printer, which is then remembered.
    virtual qint32 ShowPrinterSelectDialog(QString &exeName, QString &settingsFile) = 0;

    // Greater than -1 when a remembered printer was found; the first eight
    // arguments then hold it.
    virtual qint32 RecallProgramPrinter(qint16 &printerIndex, qint32 &paperBin, qint32 &paperSize,
                                        qint16 &colorMode, qint16 &copies, qint32 &orientation,
                                        qint32 &duplex, qint32 &printQuality, QString &exeName,
                                        QString &settingsFile) = 0;
};

} // namespace Typeloom
