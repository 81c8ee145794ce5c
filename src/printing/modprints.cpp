// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/modprints.h"

#include "components/clsprintersetup.h"
#include "components/componentfactory.h"
#include "core/globals.h"
#include "printing/printer.h"
#include "printing/printercollection.h"

#include <QCoreApplication>

namespace Typeloom {

namespace modPrints {

bool IsPrinterAvailable(const PrinterCollection &printers) {
    return !printers.isEmpty();
}

bool ShowPrinterSetup(Printer &printer) {
    std::unique_ptr<clsPrinterSetup> setup = ComponentFactory::instance().create<clsPrinterSetup>();
    if (!setup)
        return false;
    const bool confirmed =
        setup->ShowPrinterSelectDialog(globals::sExeName, globals::sSettingsFile) != 0;
    // The window repaints where the dialog was.
    QCoreApplication::processEvents();
    if (confirmed)
        ApplyProgramPrinter(printer);
    QCoreApplication::processEvents();
    return confirmed;
}

void ApplyProgramPrinter(Printer &printer) {
    std::unique_ptr<clsPrinterSetup> setup = ComponentFactory::instance().create<clsPrinterSetup>();
    if (!setup)
        return;
    qint16 printerIndex = 0;
    qint32 paperBin = 0;
    qint32 paperSize = 0;
    qint16 colorMode = 0;
    qint16 copies = 0;
    qint32 orientation = 0;
    qint32 duplex = 0;
    qint32 printQuality = 0;
    if (setup->RecallProgramPrinter(printerIndex, paperBin, paperSize, colorMode, copies,
                                    orientation, duplex, printQuality, globals::sExeName,
                                    globals::sSettingsFile) <= -1)
        return;
    // Each step stands on its own and is never reported: a printer that is
    // gone leaves the current one, which then takes the remembered settings;
    // a setting the printer refuses stays as it was.
    (void)printer.SelectPrinter(printerIndex);
    (void)printer.setSetting(DeviceSetting::PaperBin, paperBin);
    (void)printer.setSetting(DeviceSetting::PaperSize, paperSize);
    (void)printer.setSetting(DeviceSetting::ColorMode, colorMode);
    (void)printer.setSetting(DeviceSetting::Copies, copies);
    (void)printer.setSetting(DeviceSetting::Orientation, orientation);
    (void)printer.setSetting(DeviceSetting::PrintQuality, printQuality);
    if (duplex > 0)
        (void)printer.setSetting(DeviceSetting::Duplex, duplex);
}

} // namespace modPrints

} // namespace Typeloom
