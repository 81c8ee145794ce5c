// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/services.h"

#include "app/systemfonts.h"
#include "fontbackend/fontconfigcatalogue.h"
#include "fontbackend/fontconfigfontfacts.h"
#include "fontbackend/fontconfigfontfiles.h"
#include "fontbackend/fontconfiginstalledfonts.h"
#include "fontbackend/fontconfigloadcheck.h"
#include "printing/deferredprinter.h"
#include "printing/qtprinter.h"

namespace Typeloom {

Services Services::system(SystemFonts &fonts) {
    Services services;
    services.catalogue = std::make_unique<FontconfigCatalogue>(fonts.library());
    services.fontLoadCheck =
        std::make_unique<FontconfigLoadCheck>(fonts.library(), fonts.qtFonts());
    services.installedFonts =
        std::make_unique<FontconfigInstalledFonts>(fonts.library(), fonts.qtFonts());
    services.fontFacts = std::make_unique<FontconfigFontFacts>(fonts.library());
    services.fontFiles = std::make_unique<FontconfigFontFiles>(fonts.library());
    services.messageBox = std::make_unique<QtMessageBox>();
    services.clipboard = std::make_unique<QtClipboard>();
    services.fileManager = std::make_unique<DesktopFileManager>();
    services.printers = std::make_unique<CupsPrinterCollection>();
    services.pdfFileDialog = std::make_unique<QtPdfFileDialog>();
    services.printer =
        printerOver(*services.printers, *services.pdfFileDialog, *services.installedFonts);
    services.clock = std::make_unique<SystemClock>();
    return services;
}

std::unique_ptr<Printer> Services::printerOver(PrinterCollection &printers,
                                               PdfFileDialog &fileDialog, InstalledFonts &fonts) {
    return std::make_unique<DeferredPrinter>([&printers, &fileDialog, &fonts] {
        return std::make_unique<QtPrinter>(printers, fileDialog, fonts);
    });
}

} // namespace Typeloom
