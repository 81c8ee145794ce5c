#include "fonts/fontfilecommands.h"

#include "fontbackend/fontfacts.h"
#include "window/clipboard.h"
#include "window/filemanager.h"
#include "window/frmtypeloom.h"

#include <QMenu>

using namespace Typeloom;

FontFileCommands::FontFileCommands(frmTypeloom &form, const FontFacts &facts,
                                   FileManager &fileManager, Clipboard &clipboard, QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_facts(facts)
    , m_fileManager(fileManager)
    , m_clipboard(clipboard) {
    // Set each time the menu opens, as the favourites entries are.
    connect(m_form.mnuFavs->menu(), &QMenu::aboutToShow, this, &FontFileCommands::updateEntries);
    connect(m_form.mnuFavorites(frmTypeloom::OpenContainingFolderEntry), &MenuItem::clickRaised,
            this, &FontFileCommands::OpenContainingFolder);
    connect(m_form.mnuFavorites(frmTypeloom::CopyFilePathEntry), &MenuItem::clickRaised, this,
            &FontFileCommands::CopyFilePath);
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

void FontFileCommands::updateEntries() {
    const bool known = !selectedFile().isEmpty();
    m_form.mnuFavorites(frmTypeloom::OpenContainingFolderEntry)->setEnabled(known);
    m_form.mnuFavorites(frmTypeloom::CopyFilePathEntry)->setEnabled(known);
}

QString FontFileCommands::selectedFile() const {
    const int selected = m_form.fntLst->listIndex();
    if (selected < 0)
        return {};
    const std::optional<FamilyFacts> facts = m_facts.factsOf(m_form.fntLst->list(selected));
    return facts ? facts->file : QString();
}
