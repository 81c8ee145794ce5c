// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/fontfilecommands.h"

#include "fontbackend/fontfacts.h"
#include "fonts/fontfileopener.h"
#include "window/clipboard.h"
#include "window/filemanager.h"
#include "window/frmtypeloom.h"

#include <QMenu>

namespace Typeloom {

FontFileCommands::FontFileCommands(frmTypeloom &form, const FontFacts &facts,
                                   FileManager &fileManager, Clipboard &clipboard,
                                   FontInstaller &installer, FontFileOpener &opener,
                                   QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_facts(facts)
    , m_fileManager(fileManager)
    , m_clipboard(clipboard)
    , m_installer(installer)
    , m_opener(opener) {
    // Set each time the menu opens, as the favourites entries are.
    connect(m_form.mnuFavs->menu(), &QMenu::aboutToShow, this, &FontFileCommands::updateEntries);
    connect(m_form.mnuFavorites(frmTypeloom::OpenContainingFolderEntry), &MenuItem::clickRaised,
            this, &FontFileCommands::OpenContainingFolder);
    connect(m_form.mnuFavorites(frmTypeloom::CopyFilePathEntry), &MenuItem::clickRaised, this,
            &FontFileCommands::CopyFilePath);
    connect(m_form.mnuFavorites(frmTypeloom::InstallForMeEntry), &MenuItem::clickRaised, this,
            &FontFileCommands::InstallForMe);
}

void FontFileCommands::OpenContainingFolder() {
    const QString file = selectedFile();
    if (!file.isEmpty())
        m_fileManager.showFile(file);
}

void FontFileCommands::CopyFilePath() {
    const QString file = selectedFile();
    if (file.isEmpty())
        return;
    m_clipboard.clear();
    m_clipboard.setText(file);
}

void FontFileCommands::InstallForMe() {
    const QString family = selectedFamily();
    if (m_installer.canInstall(family) && m_installer.offerToInstall(family))
        m_opener.showFamily(family);
}

void FontFileCommands::updateEntries() {
    const bool known = !selectedFile().isEmpty();
    m_form.mnuFavorites(frmTypeloom::OpenContainingFolderEntry)->setEnabled(known);
    m_form.mnuFavorites(frmTypeloom::CopyFilePathEntry)->setEnabled(known);
    m_form.mnuFavorites(frmTypeloom::InstallForMeEntry)
        ->setEnabled(m_installer.canInstall(selectedFamily()));
}

QString FontFileCommands::selectedFamily() const {
    const int selected = m_form.fntLst->listIndex();
    return selected < 0 ? QString() : m_form.fntLst->list(selected);
}

QString FontFileCommands::selectedFile() const {
    const QString family = selectedFamily();
    if (family.isEmpty())
        return {};
    const std::optional<FamilyFacts> facts = m_facts.factsOf(family);
    return facts ? facts->file : QString();
}

} // namespace Typeloom
