// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/services.h"

#include <memory>

namespace Typeloom {

class AfterFirstPaint;
class frmTypeloom;
class SystemFonts;
class CategoryController;
class ClipboardCommands;
class FavoritesController;
class FontDetails;
class FontFileCommands;
class FontFileOpener;
class FontInstaller;
class HelpCommands;
class LayoutController;
class Lifecycle;
class CharMapController;
class ChrMapPrinter;
class PreviewController;
class PrintCommands;
class FixedPitchList;
class QuickMatchController;
class ViewCommands;

// Builds the window, its services and the controllers that give the controls
// their behaviour, and runs start-up.
class TypeloomApp {
public:
    explicit TypeloomApp(Services services);
    ~TypeloomApp();

    frmTypeloom &form() { return *m_form; }
    Services &services() { return m_services; }
    CategoryController &categories() { return *m_categories; }
    QuickMatchController &quickMatch() { return *m_quickMatch; }
    Lifecycle &lifecycle() { return *m_lifecycle; }
    HelpCommands &help() { return *m_help; }
    FontFileCommands &fontFileCommands() { return *m_fontFileCommands; }
    FontFileOpener &fontFileOpener() { return *m_fontFileOpener; }

    // Brings the window's state into being; the caller shows the window.
    void load();
    // Opens font files for this run, as a drop on the window does.
    void openFontFiles(const QStringList &paths);

    // The program's own start-up on the desktop's real services, once the
    // QApplication exists: names the application after the version record
    // (the storage folder and the registry key follow from the names), builds
    // the window and loads it. The caller shows the window.
    static std::unique_ptr<TypeloomApp> startOnSystemServices(SystemFonts &fonts);

private:
    Services m_services;
    std::unique_ptr<frmTypeloom> m_form;
    std::unique_ptr<CategoryController> m_categories;
    std::unique_ptr<PreviewController> m_preview;
    std::unique_ptr<QuickMatchController> m_quickMatch;
    std::unique_ptr<ClipboardCommands> m_clipboardCommands;
    std::unique_ptr<CharMapController> m_charMap;
    std::unique_ptr<ChrMapPrinter> m_chrMapPrinter;
    std::unique_ptr<ViewCommands> m_viewCommands;
    std::unique_ptr<PrintCommands> m_printCommands;
    std::unique_ptr<FixedPitchList> m_fixedPitchList;
    std::unique_ptr<FavoritesController> m_favorites;
    std::unique_ptr<LayoutController> m_layout;
    std::unique_ptr<Lifecycle> m_lifecycle;
    std::unique_ptr<HelpCommands> m_help;
    std::unique_ptr<FontDetails> m_fontDetails;
    std::unique_ptr<FontInstaller> m_fontInstaller;
    std::unique_ptr<FontFileOpener> m_fontFileOpener;
    std::unique_ptr<FontFileCommands> m_fontFileCommands;
    std::unique_ptr<AfterFirstPaint> m_afterFirstPaint;
};

} // namespace Typeloom
