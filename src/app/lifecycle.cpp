// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/lifecycle.h"

#include "app/cisinide.h"
#include "components/clscompany.h"
#include "components/clswindowposition.h"
#include "components/componentfactory.h"
#include "core/atomicfile.h"
#include "core/globals.h"
#include "core/numerictext.h"
#include "core/version.h"
#include "core/versionnumber.h"
#include "fonts/favoritescontroller.h"
#include "printing/modprints.h"
#include "printing/printer.h"
#include "resources/modloadres.h"
#include "storage/favoritesfile.h"
#include "storage/modhome.h"
#include "storage/modsect.h"
#include "window/frmtypeloom.h"
#include "window/messagebox.h"

#include <QDir>

#include <cstdio>

namespace Typeloom {

namespace {
constexpr auto kSettingsSection = QLatin1StringView("Settings");
constexpr auto kPreviewSizeKey = QLatin1StringView("vscVS");
constexpr auto kMapSizeKey = QLatin1StringView("hscF");

// What the position keeper is told about the window: its first and second
// size, the second being the window's minimum outer width in pixels.
constexpr qint32 kFirstSize = 500;
constexpr qint32 kSecondSize = 619;
} // namespace

Lifecycle::Lifecycle(frmTypeloom &form, FavoritesController &favorites, Printer &printer,
                     const PrinterCollection &printers, MessageBox &messageBox, QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_favorites(favorites)
    , m_printer(printer)
    , m_printers(printers)
    , m_messageBox(messageBox) {
    // The window raises these once, on the first close, however it was closed.
    connect(&m_form, &frmTypeloom::queryUnload, this, &Lifecycle::QueryUnload);
    connect(&m_form, &frmTypeloom::unloaded, this, &Lifecycle::Unload);
}

// QApplication registers every control class the window uses, so there is
// nothing to set up before Load.
void Lifecycle::Initialize() {}

void Lifecycle::Load() {
    globals::bIsInIDE = cIsInIDE().IsInIDE();
    globals::sExeName = QString::fromLatin1(version::kProductName);

    m_form.setWasPrinterAvailable(modPrints::IsPrinterAvailable(m_printers));
    m_form.cmdOKC(frmTypeloom::PrintMapButton)->setEnabled(m_form.WasPrinterAvailable());
    m_form.mnuFiles(frmTypeloom::PrintEntry)->setEnabled(m_form.WasPrinterAvailable());

    modHome::SetStoragePaths();
    removeSaveLeftovers();
    // Asking the component means asking the print server for its queues; the
    // printer is put back before anything prints on it, sets it up or reads it.
    m_printer.whenFirstUsed(modPrints::ApplyProgramPrinter);
    modLoadRes::LoadResTexts(m_form.controls());

    restoreSize(*m_form.vscVS, QString(kPreviewSizeKey));
    restoreSize(*m_form.hscF, QString(kMapSizeKey));
    setJumpLabelCursors(true);

    m_form.optSymF(TrueTypeFonts)->setValue(true);
    m_form.lblDum(frmTypeloom::QuickMatchHeading)->setCaption(frmTypeloom::quickMatchHeading());
    m_form.favorites().clear();
    m_favorites.LoadFavorites();

    startKeepingPosition();
    checkForNewerVersion();
}

void Lifecycle::QueryUnload() {
    // A favourites file that cannot be written keeps its old content; the
    // failure is reported once the window is gone.
    QString error;
    if (!m_favorites.SaveFavorites(&error))
        recordSaveFailure(favoritesFile::favoritesFilePath(globals::sStoragePath), error);
}

void Lifecycle::Unload() {
    saveSize(*m_form.vscVS, QString(kPreviewSizeKey));
    saveSize(*m_form.hscF, QString(kMapSizeKey));
    keepPosition(false);
    m_form.oPosition.reset();
    setJumpLabelCursors(false);
    if (!m_sessionEnding)
        showSaveFailures();
}

void Lifecycle::endSession() {
    m_sessionEnding = true;
    m_form.close();
}

// A copy of the program killed in the middle of a save can leave the
// temporary of that save beside the file; nothing else would ever remove it.
void Lifecycle::removeSaveLeftovers() {
    for (const QString &file :
         {favoritesFile::favoritesFilePath(globals::sStoragePath), globals::sSettingsFile}) {
        QString error;
        if (!removeLeftTemporaries(file, &error))
            std::fprintf(stderr, "Typeloom: the temporary files beside %s stay: %s\n",
                         qPrintable(file), qPrintable(error));
    }
}

void Lifecycle::restoreSize(ScrollBar &bar, const QString &key) {
    const QString stored = modSect::ReadIniValue(
        QString(kSettingsSection), key, QString::number(bar.value()), globals::sSettingsFile);
    // Text that is no number, or a number the bar cannot take, leaves the
    // bar at its design value.
    if (const std::optional<int> value =
            scrollValueFromSetting(stored, bar.minimum(), bar.maximum()))
        (void)bar.setValueChecked(*value);
    m_sizesAtStart.insert(key, bar.value());
}

void Lifecycle::saveSize(const ScrollBar &bar, const QString &key) {
    const auto atStart = m_sizesAtStart.constFind(key);
    const bool changedHere = atStart == m_sizesAtStart.cend() || *atStart != bar.value();
    // A size that this run left as it found it, where the file now holds
    // another the bar could take, is another copy's change, and stays.
    const auto keepStored = [&bar, changedHere](const std::optional<QString> &stored) {
        const std::optional<int> storedSize =
            stored ? scrollValueFromSetting(*stored, bar.minimum(), bar.maximum()) : std::nullopt;
        return !changedHere && storedSize && *storedSize != bar.value();
    };
    QString error;
    if (!modSect::WriteIniValueUnless(QString(kSettingsSection), key, QString::number(bar.value()),
                                      keepStored, globals::sSettingsFile, &error))
        recordSaveFailure(globals::sSettingsFile, error);
}

void Lifecycle::recordSaveFailure(const QString &file, const QString &reason) {
    const QString failure = tr("could not save %1: %2").arg(file, reason);
    if (!m_saveFailures.contains(failure))
        m_saveFailures.append(failure);
    const auto sameFile = [&file](const std::pair<QString, QString> &unsaved) {
        return unsaved.first == file;
    };
    if (std::none_of(m_unsavedFiles.cbegin(), m_unsavedFiles.cend(), sameFile))
        m_unsavedFiles.append({file, reason});
}

// One box for all of them, shown while the window is still there.
void Lifecycle::showSaveFailures() {
    if (m_unsavedFiles.isEmpty())
        return;
    QStringList paragraphs;
    for (const auto &[file, reason] : std::as_const(m_unsavedFiles)) {
        QString why = reason;
        if (why.endsWith(u'.'))
            why.chop(1);
        paragraphs.append(tr("\"%1\" could not be saved: %2.\nThe changes this run made to it "
                             "were not kept.")
                              .arg(QDir::toNativeSeparators(file), why));
    }
    m_messageBox.show(&m_form, paragraphs.join(QStringLiteral("\n\n")), MessageBox::Buttons::Ok,
                      MessageBox::Icon::Warning, globals::sExeName);
}

void Lifecycle::setJumpLabelCursors(bool pointingHand) {
    for (int i = 0; i < frmTypeloom::kJumpLabelCount; ++i) {
        if (pointingHand)
            m_form.lblF(i)->setCursor(Qt::PointingHandCursor);
        else
            m_form.lblF(i)->unsetCursor();
    }
}

void Lifecycle::startKeepingPosition() {
    m_form.oPosition = ComponentFactory::instance().create<clsWindowPosition>();
    if (!m_form.oPosition)
        return;
    m_form.oPosition->FirstSize = kFirstSize;
    m_form.oPosition->SecondSize = kSecondSize;
    m_form.oPosition->InIDE = globals::bIsInIDE;
    keepPosition(true);
}

void Lifecycle::keepPosition(bool restore) {
    if (!m_form.oPosition)
        return;
    const bool restoring = restore;
    m_form.oPosition->KeepPosition(m_form, restore, 1, 1, 1, 1, globals::sExeName,
                                   globals::sSettingsFile, 1, 1, 1, 1);
    if (!restoring && !m_form.oPosition->saveError().isEmpty())
        recordSaveFailure(globals::sSettingsFile, m_form.oPosition->saveError());
}

void Lifecycle::checkForNewerVersion() {
    m_form.oCompany = ComponentFactory::instance().create<clsCompany>();
    const std::optional<qint32> version = programVersionNumber();
    if (m_form.oCompany && version) {
        Q_EMIT companyCreated(*m_form.oCompany);
        // Whatever the check finds it reports through the company's notices,
        // which arrive before it returns.
        m_form.oCompany->CheckVersion(globals::sExeName, *version);
    }
    m_form.oCompany.reset();
}

} // namespace Typeloom
