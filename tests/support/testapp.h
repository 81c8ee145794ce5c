// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/systemfonts.h"
#include "app/typeloomapp.h"
#include "core/globals.h"
#include "core/paths.h"
#include "fontbackend/fontconfigcatalogue.h"
#include "fontbackend/fontconfigloadcheck.h"
#include "printing/qtprinter.h"
#include "resources/modloadres.h"
#include "support/fakeclipboard.h"
#include "support/fakeclock.h"
#include "support/fakefilemanager.h"
#include "support/fakefontcatalogue.h"
#include "support/fakefontfacts.h"
#include "support/fakefontfiles.h"
#include "support/fakeinstalledfonts.h"
#include "support/fakemessagebox.h"
#include "support/fakeprinters.h"
#include "support/recordingprinter.h"
#include "window/frmtypeloom.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

using namespace Typeloom;

// The whole program as TypeloomApp builds it, over test doubles: a catalogue
// of the given families, a font check that lets every family be shown, the
// installed fonts the printouts look up, a message box, a clipboard, the given printers (only
// "Print to PDF" unless told otherwise), a PDF dialog, a printer that records what is drawn on
// it, and a clock set to a day far from today. Each double is reachable from here; a service a test
// puts in Options::real is used in place of its double.
class TestApp {
public:
    struct Options {
        QList<FontFamilyRecord> families{};
        // Runs start-up, which uses the storage folder under XDG_DATA_HOME and
        // the registry under XDG_CONFIG_HOME. Without it the window is as
        // built, and its storage is a folder of the TestApp's own.
        bool load = false;
        QList<PrinterDescription> printers{CupsPrinterCollection::pdfPrinter()};
        // The program's own printer object over the fake printers, in place
        // of the recording one.
        bool qtPrinter = false;
        Services real{};
    };

    TestApp()
        : TestApp(Options()) {}
    explicit TestApp(Options options) {
        Services services = std::move(options.real);
        fillWithDoubles(services, options);
        m_catalogue = dynamic_cast<FakeFontCatalogue *>(services.catalogue.get());
        m_fontCheck = dynamic_cast<FakeFontLoadCheck *>(services.fontLoadCheck.get());
        m_installedFonts = dynamic_cast<FakeInstalledFonts *>(services.installedFonts.get());
        m_messageBox = dynamic_cast<FakeMessageBox *>(services.messageBox.get());
        m_clipboard = dynamic_cast<FakeClipboard *>(services.clipboard.get());
        m_fontFacts = dynamic_cast<FakeFontFacts *>(services.fontFacts.get());
        m_fileManager = dynamic_cast<FakeFileManager *>(services.fileManager.get());
        m_printers = dynamic_cast<FakePrinterCollection *>(services.printers.get());
        m_pdfFileDialog = dynamic_cast<FakePdfFileDialog *>(services.pdfFileDialog.get());
        m_printer = dynamic_cast<RecordingPrinter *>(services.printer.get());
        m_clock = dynamic_cast<FakeClock *>(services.clock.get());
        m_app = std::make_unique<TypeloomApp>(std::move(services));
        if (options.load)
            m_app->load();
        else
            useOwnStorage();
    }

    // The fonts as the program sees them, for Options::real: the catalogue
    // and the font check over `fonts`.
    static Services realFonts(SystemFonts &fonts) {
        Services services;
        services.catalogue = std::make_unique<FontconfigCatalogue>(fonts.library());
        services.fontLoadCheck =
            std::make_unique<FontconfigLoadCheck>(fonts.library(), fonts.qtFonts());
        return services;
    }

    TypeloomApp &app() { return *m_app; }
    frmTypeloom &form() { return m_app->form(); }

    // The doubles; asking for one that a real service replaced is a fault of
    // the test.
    FakeFontCatalogue &catalogue() { return existing(m_catalogue); }
    FakeFontLoadCheck &fontCheck() { return existing(m_fontCheck); }
    FakeInstalledFonts &installedFonts() { return existing(m_installedFonts); }
    FakeMessageBox &messageBox() { return existing(m_messageBox); }
    FakeClipboard &clipboard() { return existing(m_clipboard); }
    FakeFontFacts &fontFacts() { return existing(m_fontFacts); }
    FakeFileManager &fileManager() { return existing(m_fileManager); }
    FakePrinterCollection &printers() { return existing(m_printers); }
    FakePdfFileDialog &pdfFileDialog() { return existing(m_pdfFileDialog); }
    RecordingPrinter &printer() { return existing(m_printer); }
    FakeClock &clock() { return existing(m_clock); }

    // The window as start-up leaves it for the user, without start-up's
    // storage: captions from the string table and the TrueType fonts listed;
    // then shown and made the active window, which the test waits for.
    void showStarted() {
        frmTypeloom &window = form();
        modLoadRes::LoadResTexts(window.controls());
        window.optSymF(Typeloom::TrueTypeFonts)->setValue(true);
        window.show();
        QApplication::setActiveWindow(&window);
    }

private:
    static void fillWithDoubles(Services &services, const Options &options) {
        if (!services.catalogue)
            services.catalogue = std::make_unique<FakeFontCatalogue>(options.families);
        if (!services.fontLoadCheck)
            services.fontLoadCheck = std::make_unique<FakeFontLoadCheck>();
        if (!services.installedFonts)
            services.installedFonts = std::make_unique<FakeInstalledFonts>();
        if (!services.messageBox)
            services.messageBox = std::make_unique<FakeMessageBox>();
        if (!services.clipboard)
            services.clipboard = std::make_unique<FakeClipboard>();
        if (!services.fontFacts)
            services.fontFacts = std::make_unique<FakeFontFacts>();
        if (!services.fontFiles)
            services.fontFiles = std::make_unique<FakeFontFiles>();
        if (!services.fileManager)
            services.fileManager = std::make_unique<FakeFileManager>();
        if (!services.printers) {
            const QString defaultName =
                options.printers.isEmpty() ? QString() : options.printers.first().name;
            services.printers =
                std::make_unique<FakePrinterCollection>(options.printers, defaultName);
        }
        if (!services.pdfFileDialog)
            services.pdfFileDialog = std::make_unique<FakePdfFileDialog>();
        if (!services.clock)
            services.clock = std::make_unique<FakeClock>();
        if (services.printer)
            return;
        if (options.qtPrinter)
            services.printer = Services::printerOver(*services.printers, *services.pdfFileDialog,
                                                     *services.installedFonts);
        else
            services.printer = std::make_unique<RecordingPrinter>(11000, 15000);
    }

    // Closing the window saves the favourites and the sizes: without
    // start-up they go to this folder, never beside the test.
    void useOwnStorage() {
        if (!m_storage.isValid() || !QDir(m_storage.path()).mkdir(QStringLiteral("Lists")))
            qFatal("TestApp: no storage folder of its own: %s",
                   qPrintable(m_storage.errorString()));
        globals::sStoragePath = m_storage.path();
        globals::sSettingsFile = joinPath(m_storage.path(), QStringLiteral("Settings.ini"));
    }

    template <typename Double> static Double &existing(Double *fake) {
        if (!fake)
            qFatal("TestApp: the test asked for a double that a real service replaced");
        return *fake;
    }

    QTemporaryDir m_storage;
    FakeFontCatalogue *m_catalogue = nullptr;
    FakeFontLoadCheck *m_fontCheck = nullptr;
    FakeInstalledFonts *m_installedFonts = nullptr;
    FakeMessageBox *m_messageBox = nullptr;
    FakeClipboard *m_clipboard = nullptr;
    FakeFontFacts *m_fontFacts = nullptr;
    FakeFileManager *m_fileManager = nullptr;
    FakePrinterCollection *m_printers = nullptr;
    FakePdfFileDialog *m_pdfFileDialog = nullptr;
    RecordingPrinter *m_printer = nullptr;
    FakeClock *m_clock = nullptr;
    std::unique_ptr<TypeloomApp> m_app;
};
