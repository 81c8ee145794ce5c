// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/fontfileopener.h"

#include "core/atomicfile.h"
#include "core/category.h"
#include "core/guardedfile.h"
#include "core/paths.h"
#include "fontbackend/fontcatalogue.h"
#include "fontbackend/fontfiles.h"
#include "fonts/categorycontroller.h"
#include "fonts/modsprfnts.h"
#include "window/frmtypeloom.h"
#include "window/messagebox.h"

#include <QDir>
#include <QFileInfo>

namespace Typeloom {

namespace {

using Answer = MessageBox::Answer;
using Buttons = MessageBox::Buttons;
using Icon = MessageBox::Icon;

// The user's own font folder, which fontconfig's standard configuration
// reads: $XDG_DATA_HOME/fonts, else ~/.local/share/fonts.
QString userFontFolder() {
    return joinPath(dataHome(), QStringLiteral("fonts"));
}

bool sameBytes(const QString &a, const QString &b) {
    const GuardedFile first(a);
    const GuardedFile second(b);
    if (!first.isOpen() || !second.isOpen() || first.size() != second.size())
        return false;
    const std::optional<QByteArray> left = first.readAll();
    return left && left == second.readAll();
}

bool isInUserFolder(const QString &file) {
    return file.startsWith(userFontFolder() + QLatin1Char('/'));
}

} // namespace

FontInstaller::FontInstaller(frmTypeloom &form, FontFiles &files, MessageBox &messageBox)
    : m_form(form)
    , m_files(files)
    , m_messageBox(messageBox) {}

bool FontInstaller::canInstall(const QString &family) const {
    return !m_files.openedFileOf(family).isEmpty();
}

bool FontInstaller::offerToInstall(const QString &family) {
    const QString file = m_files.openedFileOf(family);
    if (file.isEmpty())
        return false;
    if (m_messageBox.show(&m_form, question(family), Buttons::YesNo, Icon::Question,
                          frmTypeloom::baseTitle()) != Answer::Yes)
        return false;
    return install(file);
}

QString FontInstaller::question(const QString &family) const {
    QString text = tr("\u201c%1\u201d is not installed. Install it for your account?").arg(family);
    for (const QString &installed : m_files.installedFilesOf(family)) {
        if (isInUserFolder(installed))
            continue;
        text += QStringLiteral("\n\n") +
                tr("Another version is installed for all users, from %1. Your copy will stand "
                   "beside it; that file is not changed.")
                    .arg(installed);
        break;
    }
    return text;
}

bool FontInstaller::install(const QString &file) {
    const QString folder = userFontFolder();
    const QString target = joinPath(folder, QFileInfo(file).fileName());
    QString error;
    const GuardedFile source(file);
    const std::optional<QByteArray> bytes = source.isOpen() ? source.readAll() : std::nullopt;
    if (!bytes)
        error = source.isOpen() ? tr("The file could not be read.") : source.errorString();
    else if (!QDir().mkpath(folder))
        error = tr("The folder %1 could not be made.").arg(folder);
    else if (!mayWrite(target, file))
        return false;
    else if (writeFileAtomically(target, *bytes, &error))
        error.clear();
    else if (error.isEmpty())
        error = tr("The file could not be written.");
    if (!error.isEmpty()) {
        m_messageBox.show(&m_form,
                          tr("%1 could not be installed in %2.\n\n%3").arg(file, folder, error),
                          Buttons::Ok, Icon::Warning, frmTypeloom::baseTitle());
        return false;
    }
    // The installed copy takes the place of the one opened for this run.
    m_files.close(file);
    m_files.refresh();
    return true;
}

// A file of the same name already in the folder is replaced only when the
// user says so; one with the same bytes is simply kept.
bool FontInstaller::mayWrite(const QString &target, const QString &file) {
    if (!QFileInfo::exists(target) || sameBytes(target, file))
        return true;
    return m_messageBox.show(&m_form,
                             tr("Your font folder already holds a different file named %1. "
                                "Replace it?")
                                 .arg(QFileInfo(target).fileName()),
                             Buttons::YesNo, Icon::Warning,
                             frmTypeloom::baseTitle()) == Answer::Yes;
}

FontFileOpener::FontFileOpener(frmTypeloom &form, const FontCatalogue &catalogue,
                               CategoryController &categories, FontFiles &files,
                               FontInstaller &installer, MessageBox &messageBox, QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_catalogue(catalogue)
    , m_categories(categories)
    , m_files(files)
    , m_installer(installer)
    , m_messageBox(messageBox) {
    connect(&m_form, &frmTypeloom::filesDropped, this, &FontFileOpener::OpenFontFiles);
}

void FontFileOpener::OpenFontFiles(const QStringList &paths) {
    QStringList toOffer;
    QString first;
    for (const QString &path : paths) {
        QString error;
        const std::optional<QStringList> families = m_files.open(path, &error);
        if (!families || families->isEmpty()) {
            m_messageBox.show(&m_form,
                              tr("%1 cannot be opened as a font.\n\n%2")
                                  .arg(QDir::toNativeSeparators(path), error),
                              Buttons::Ok, Icon::Warning, frmTypeloom::baseTitle());
            continue;
        }
        const QString file = QFileInfo(path).absoluteFilePath();
        if (isInstalledFromSameBytes(file, *families))
            m_files.close(file);
        else
            toOffer.append(families->constFirst());
        if (first.isEmpty())
            first = families->constFirst();
    }
    if (first.isEmpty())
        return;
    showFamily(first);
    for (const QString &family : std::as_const(toOffer))
        if (m_installer.offerToInstall(family) && family == first)
            showFamily(first);
}

void FontFileOpener::showFamily(const QString &family) {
    const int category = categoryOf(family);
    if (category < 0)
        return;
    OptionButton *option = m_form.optSymF(category);
    // A category already chosen is listed again, with the new families.
    if (option->value())
        m_categories.SelectCategory(category);
    else
        option->setValue(true);
    m_form.fntLst->setListIndex(m_form.fntLst->findStringExact(family));
}

bool FontFileOpener::isInstalledFromSameBytes(const QString &file,
                                              const QStringList &families) const {
    for (const QString &family : families)
        for (const QString &installed : m_files.installedFilesOf(family))
            if (installed == file || sameBytes(installed, file))
                return true;
    return false;
}

// Symbol fonts go to their own category, the others to the first one their
// kind fits.
int FontFileOpener::categoryOf(const QString &family) const {
    for (const FontFamilyRecord &record : m_catalogue.families()) {
        if (record.faceName.compare(family, Qt::CaseInsensitive) != 0)
            continue;
        for (const int category :
             {int(SymbolFonts), int(TrueTypeFonts), int(DeviceFonts), int(RasterFonts)})
            if (modsprFnts::belongsToCategory(record, record.fontType, qint16(category)))
                return category;
    }
    return -1;
}

} // namespace Typeloom
