// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/clock.h"
#include "fontbackend/fontcatalogue.h"
#include "fontbackend/fontfacts.h"
#include "fontbackend/fontfiles.h"
#include "fontbackend/fontloadcheck.h"
#include "fontbackend/installedfonts.h"
#include "printing/pdffiledialog.h"
#include "printing/printer.h"
#include "printing/printercollection.h"
#include "window/clipboard.h"
#include "window/filemanager.h"
#include "window/messagebox.h"

#include <memory>

namespace Typeloom {

class SystemFonts;

// The system services the program talks to, each replaceable by a test double.
// Every member starts empty, so a designated initializer may name only some.
struct Services {
    std::unique_ptr<FontCatalogue> catalogue{};
    std::unique_ptr<FontLoadCheck> fontLoadCheck{};
    // The families the printouts look up and give to Qt.
    std::unique_ptr<InstalledFonts> installedFonts{};
    // What the font lists' tooltips tell of a family, and where its file is.
    std::unique_ptr<FontFacts> fontFacts{};
    // Font files opened in this run.
    std::unique_ptr<FontFiles> fontFiles{};
    std::unique_ptr<Typeloom::MessageBox> messageBox{};
    std::unique_ptr<Typeloom::Clipboard> clipboard{};
    std::unique_ptr<Typeloom::FileManager> fileManager{};
    std::unique_ptr<PrinterCollection> printers{};
    std::unique_ptr<PdfFileDialog> pdfFileDialog{};
    // The current printer, over the two above and the installed fonts.
    std::unique_ptr<Printer> printer{};
    std::unique_ptr<Clock> clock{};

    // The real services of the desktop session, over the installed fonts.
    static Services system(SystemFonts &fonts);
    // The program's own current printer over these services, made when it is
    // first used: making it asks the print server for its queues.
    static std::unique_ptr<Printer> printerOver(PrinterCollection &printers,
                                                PdfFileDialog &fileDialog, InstalledFonts &fonts);
};

} // namespace Typeloom
