// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/clsprintersetup.h"

#include <functional>

namespace Typeloom {

class PrinterCollection;
struct PrinterChoice;
class MessageBox;

// The printer selection: a dialog over the printers collection. It remembers
// the program's choice in a section of the settings file it is given, named
// after the program, by printer name, so a queue added or removed later does
// not shift the choice to another printer. A choice that cannot be saved is
// not confirmed: the user is told why, and nothing is applied. A remembered
// printer that is gone is not the one printed on; the dialog then starts at
// the printer in use, which File > Print prints on.
class PrinterSetupComponent : public clsPrinterSetup {
public:
    PrinterSetupComponent(PrinterCollection &printers, Typeloom::MessageBox &messageBox,
                          std::function<QString()> printerInUse);

    qint32 ShowPrinterSelectDialog(QString &exeName, QString &settingsFile) override;
    qint32 RecallProgramPrinter(qint16 &printerIndex, qint32 &paperBin, qint32 &paperSize,
                                qint16 &colorMode, qint16 &copies, qint32 &orientation,
                                qint32 &duplex, qint32 &printQuality, QString &exeName,
                                QString &settingsFile) override;

private:
    PrinterCollection &m_printers;
    Typeloom::MessageBox &m_messageBox;
    std::function<QString()> m_printerInUse;
};

} // namespace Typeloom
