// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/favoritescontroller.h"

#include "core/favoritesformat.h"
#include "core/globals.h"
#include "fonts/categorycontroller.h"
#include "storage/favoritesfile.h"
#include "window/frmtypeloom.h"
#include "window/messagebox.h"

#include <QMenu>

namespace Typeloom {

namespace {

QString favoritesPath() {
    return favoritesFile::favoritesFilePath(globals::sStoragePath);
}
} // namespace

FavoritesController::FavoritesController(FavoritesList favorites, ListBox &fntLst,
                                         OptionButton &favoritesOption, MenuItem &mnuFavs,
                                         ControlArray<MenuItem> &mnuFavorites,
                                         CategoryController &categories, MessageBox &messageBox,
                                         QObject *parent)
    : QObject(parent)
    , m_favorites(favorites)
    , m_fontList(fntLst)
    , m_favoritesOption(favoritesOption)
    , m_menu(mnuFavs)
    , m_entries(mnuFavorites)
    , m_categories(categories)
    , m_messageBox(messageBox) {
    connect(&m_fontList, &ListBox::mouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint &position) {
                onFontListMouseUp(button, position);
            });
    connect(&m_fontList, &ListBox::menuKeyPressed, this, &FavoritesController::onFontListMenuKey);
    m_entries.connectEach(&MenuItem::clickRaised, this,
                          [this](int index) { onFavoritesMenuClick(index); });
}

void FavoritesController::LoadFavorites() {
    const std::optional<QStringList> names = favoritesFile::readFavoritesFile(favoritesPath());
    m_fileUnreadable = !names;
    if (!names)
        return;
    m_loaded = *names;
    QStringList added;
    for (const QString &name : *names)
        if (!m_favorites.contains(name))
            added.append(name);
    m_favorites.add(added);
}

bool FavoritesController::SaveFavorites(QString *errorString) {
    if (m_fileUnreadable) {
        if (errorString)
            *errorString = tr("the file could not be read at start-up");
        return false;
    }
    return favoritesFile::saveFavoriteChanges(favoritesPath(), m_loaded, m_favorites.names(),
                                              errorString);
}

void FavoritesController::AddFavorite() {
    const QString name = m_fontList.list(m_fontList.listIndex());
    if (name.isEmpty() || m_favorites.contains(name))
        return;
    if (holdsLineBreak(name)) {
        m_messageBox.show(
            m_fontList.window(),
            tr("This font's name contains a line break and cannot be kept in the favourites."),
            MessageBox::Buttons::Ok, MessageBox::Icon::Information, globals::sExeName);
        return;
    }
    m_favorites.add(name);
}

void FavoritesController::onFontListMouseUp(Qt::MouseButton button, const QPoint &position) {
    if (button != Qt::RightButton)
        return;
    showFavoritesMenu(m_fontList.viewport()->mapToGlobal(position));
}

void FavoritesController::onFontListMenuKey() {
    showFavoritesMenu(selectedEntryCorner());
}

void FavoritesController::showFavoritesMenu(const QPoint &globalPosition) {
    const bool hasSelection = m_fontList.listIndex() > -1;
    const bool showingFavorites = m_favoritesOption.value();
    m_entries(frmTypeloom::AddFavoriteEntry)->setEnabled(!showingFavorites && hasSelection);
    m_entries(frmTypeloom::RemoveFavoriteEntry)->setEnabled(showingFavorites && hasSelection);
    m_menu.menu()->popup(globalPosition);
}

// The bottom-left corner of the selected entry, brought into view, so the
// menu opens just below the name it is about; the list's top-left corner when
// nothing is selected.
QPoint FavoritesController::selectedEntryCorner() const {
    ListBox *list = &m_fontList;
    if (list->listIndex() < 0)
        return list->viewport()->mapToGlobal(QPoint(0, 0));
    const QModelIndex entry = list->model()->index(list->listIndex(), 0);
    list->scrollTo(entry);
    return list->viewport()->mapToGlobal(list->visualRect(entry).bottomLeft());
}

void FavoritesController::onFavoritesMenuClick(int index) {
    if (index == frmTypeloom::AddFavoriteEntry)
        AddFavorite();
    else if (index == frmTypeloom::RemoveFavoriteEntry)
        m_categories.RemoveSelectedFont();
}

} // namespace Typeloom
