// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/printcommands.h"

#include "printing/chrmapprinter.h"
#include "printing/modprints.h"
#include "printing/printer.h"
#include "printing/printersettingcodes.h"
#include "window/frmtypeloom.h"

namespace Typeloom {

PrintCommands::PrintCommands(frmTypeloom &form, Printer &printer, ChrMapPrinter &chrMap,
                             QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_printer(printer)
    , m_chrMap(chrMap) {
    m_form.mnuFiles.connectEach(&MenuItem::clickRaised, this,
                                [this](int index) { onMnuFilesClick(index); });
}

void PrintCommands::onMnuFilesClick(int index) {
    switch (index) {
    case frmTypeloom::PrintEntry: {
        // An orientation that cannot be read counts as portrait.
        const qint16 orientation =
            m_printer.setting(DeviceSetting::Orientation).value_or(printercodes::kPortraitCode);
        PrintSelectedFontMap(orientation == printercodes::kPortraitCode
                                 ? ChrMapPrinter::kPortraitLayout
                                 : ChrMapPrinter::kLandscapeLayout);
        break;
    }
    case frmTypeloom::PrinterSetupEntry:
        (void)modPrints::ShowPrinterSetup(m_printer);
        break;
    case frmTypeloom::ExitEntry:
        // The window's close raises QueryUnload and Unload, like the title bar.
        m_form.close();
        break;
    default:
        break;
    }
}

void PrintCommands::PrintSelectedFontMap(qint16 layout) {
    const QString family = m_form.currentFontName();
    ListBox *list = m_form.lstChrs;
    list->clear();
    QFont font = list->font();
    font.setFamily(family);
    font.setItalic(false);
    font.setBold(false);
    list->setFont(font);
    if (layout == ChrMapPrinter::kPortraitLayout || layout == ChrMapPrinter::kLandscapeLayout)
        m_chrMap.PrintChrMap(family, layout);
}

} // namespace Typeloom
