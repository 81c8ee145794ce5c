// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/typeloomapp.h"

#include "app/afterfirstpaint.h"
#include "app/helpcommands.h"
#include "app/layoutcontroller.h"
#include "app/lifecycle.h"
#include "app/systemfonts.h"
#include "app/tellingcatalogue.h"
#include "app/viewcommands.h"
#include "charmap/charmapcontroller.h"
#include "components/backgroundwork.h"
#include "components/clsprintersetup.h"
#include "components/componentfactory.h"
#include "core/globals.h"
#include "core/translations.h"
#include "core/version.h"
#include "fonts/categorycontroller.h"
#include "fonts/clipboardcommands.h"
#include "fonts/favoritescontroller.h"
#include "fonts/fontdetails.h"
#include "fonts/fontfilecommands.h"
#include "fonts/fontfileopener.h"
#include "fonts/previewcontroller.h"
#include "fonts/quickmatchcontroller.h"
#include "printing/chrmapprintout.h"
#include "printing/fixedpitchlist.h"
#include "printing/printcommands.h"
#include "printing/printersetupcomponent.h"
#include "resources/appicon.h"
#include "window/frmtypeloom.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace Typeloom {

namespace {
// The printouts' label face: one that draws the words of the user's language.
QString labelFontFor(const QString &language, const InstalledFonts &installed) {
    const QStringList faces = Translations::printFacesFor(language);
    const auto drawn = std::find_if(faces.cbegin(), faces.cend(), [&installed](const QString &f) {
        return installed.hasOutlines(f);
    });
    return drawn != faces.cend() ? *drawn : ChrMapPrintout::defaultLabelFontName();
}
// Whichever catalogue lists the fonts, the user hears of its problems.
Services withTellingCatalogue(Services services) {
    if (services.catalogue && services.messageBox)
        services.catalogue =
            std::make_unique<TellingCatalogue>(std::move(services.catalogue), *services.messageBox);
    return services;
}

} // namespace

TypeloomApp::TypeloomApp(Services services)
    : m_services(withTellingCatalogue(std::move(services)))
    , m_form(std::make_unique<frmTypeloom>())
    , m_categories(std::make_unique<CategoryController>(
          m_form->optSymF, *m_form->fntLst, *m_form->lblDum(frmTypeloom::CountHeading),
          m_form->lblF, *m_form->lstQM, m_form->favorites(), *m_services.catalogue))
    , m_preview(std::make_unique<PreviewController>(*m_form, *m_services.fontLoadCheck,
                                                    *m_services.messageBox, *m_categories))
    , m_quickMatch(std::make_unique<QuickMatchController>(*m_form))
    , m_clipboardCommands(std::make_unique<ClipboardCommands>(*m_form, *m_services.clipboard))
    , m_charMap(std::make_unique<CharMapController>(*m_form))
    , m_chrMapPrinter(std::make_unique<ChrMapPrintout>(
          *m_form, *m_services.printer, *m_services.messageBox,
          labelFontFor(globals::sLanguage, *m_services.installedFonts)))
    , m_viewCommands(std::make_unique<ViewCommands>(
          *m_form, *m_charMap, *m_categories, *m_clipboardCommands, *m_chrMapPrinter, *m_preview))
    , m_printCommands(
          std::make_unique<PrintCommands>(*m_form, *m_services.printer, *m_chrMapPrinter))
    , m_fixedPitchList(std::make_unique<FixedPitchList>(
          *m_form, *m_services.printer, *m_services.installedFonts, *m_services.messageBox))
    , m_favorites(std::make_unique<FavoritesController>(
          m_form->favorites(), *m_form->fntLst, *m_form->optSymF(Typeloom::FavoriteFonts),
          *m_form->mnuFavs, m_form->mnuFavorites, *m_categories, *m_services.messageBox))
    , m_layout(std::make_unique<LayoutController>(*m_form))
    , m_lifecycle(std::make_unique<Lifecycle>(*m_form, *m_favorites, *m_services.printer,
                                              *m_services.printers, *m_services.messageBox))
    , m_help(std::make_unique<HelpCommands>(*m_form, *m_services.messageBox, *m_services.clock))
    , m_fontDetails(
          std::make_unique<FontDetails>(*m_form->fntLst, *m_form->lstQM, *m_services.fontFacts))
    , m_fontInstaller(
          std::make_unique<FontInstaller>(*m_form, *m_services.fontFiles, *m_services.messageBox))
    , m_fontFileOpener(std::make_unique<FontFileOpener>(*m_form, *m_services.catalogue,
                                                        *m_categories, *m_services.fontFiles,
                                                        *m_fontInstaller, *m_services.messageBox))
    , m_fontFileCommands(std::make_unique<FontFileCommands>(
          *m_form, *m_services.fontFacts, *m_services.fileManager, *m_services.clipboard,
          *m_fontInstaller, *m_fontFileOpener))
    , m_afterFirstPaint(std::make_unique<AfterFirstPaint>(*m_form)) {
    // What start-up can leave for later waits until the window is on screen.
    backgroundWork::setScheduler(
        [this](backgroundWork::Work work) { m_afterFirstPaint->add(std::move(work)); });
    // Drawn at seven sizes, or looked up in the icon theme, for the title
    // bar and the task bar only: the window's own first paint has no use
    // for it.
    m_afterFirstPaint->add([this] { m_form->setWindowIcon(programIcon()); });
    // The printer selection lists this run's printers collection and tells
    // the user through this run's message box.
    PrinterCollection &printers = *m_services.printers;
    Typeloom::MessageBox &messageBox = *m_services.messageBox;
    const Printer &printer = *m_services.printer;
    ComponentFactory::instance().setCreator(
        QString::fromLatin1(clsPrinterSetup::kComponentId), [&printers, &messageBox, &printer] {
            return std::make_unique<PrinterSetupComponent>(
                printers, messageBox, [&printer] { return printer.DeviceName(); });
        });
    // The company object lives only while start-up asks it about a newer
    // version; its notices during that check reach the Help menu's handlers.
    QObject::connect(m_lifecycle.get(), &Lifecycle::companyCreated, m_help.get(),
                     &HelpCommands::listenTo);
}

TypeloomApp::~TypeloomApp() {
    backgroundWork::setScheduler({});
    ComponentFactory::instance().setCreator(QString::fromLatin1(clsPrinterSetup::kComponentId), {});
}

std::unique_ptr<TypeloomApp> TypeloomApp::startOnSystemServices(SystemFonts &fonts) {
    QCoreApplication::setOrganizationName(QString::fromLatin1(version::kCompanyName));
    QCoreApplication::setApplicationName(QString::fromLatin1(version::kProductName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(version::kVersionText));
    // Lets the desktop match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(version::kApplicationId));
    fonts.addDesktopFont();
    auto typeloom = std::make_unique<TypeloomApp>(Services::system(fonts));
    typeloom->load();
    return typeloom;
}

void TypeloomApp::openFontFiles(const QStringList &paths) {
    m_fontFileOpener->OpenFontFiles(paths);
}

void TypeloomApp::load() {
    m_lifecycle->Initialize();
    m_lifecycle->Load();
}

} // namespace Typeloom
