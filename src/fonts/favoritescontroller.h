// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/favoriteslist.h"

#include <QObject>
#include <QPoint>
#include <QStringList>

namespace Typeloom {

class CategoryController;
template <typename T> class ControlArray;
class ListBox;
class MenuItem;
class MessageBox;
class OptionButton;

// The user's favourite fonts: kept in the hidden list List1 while the program
// runs and in Lists/favorites.lst in the storage folder between runs, added
// and removed through the pop-up menu mnuFavs of the font list, which offers
// Add while another category is listed and Remove while the favourites are.
class FavoritesController : public QObject {
    Q_OBJECT
public:
    FavoritesController(FavoritesList favorites, Typeloom::ListBox &fntLst,
                        Typeloom::OptionButton &favoritesOption, Typeloom::MenuItem &mnuFavs,
                        Typeloom::ControlArray<Typeloom::MenuItem> &mnuFavorites,
                        CategoryController &categories, Typeloom::MessageBox &messageBox,
                        QObject *parent = nullptr);

    // Adds the names of the favourites file to List1, skipping empty lines and
    // names List1 already holds (ignoring case). A missing or unreadable file
    // adds nothing.
    void LoadFavorites();
    // Saves the favourites this run added to List1 and took out of it since
    // LoadFavorites into the file as it is now, so that what another copy of
    // the program saved meanwhile stays (saveFavoriteChanges). False with a
    // reason, the old file staying as it was, when it could not be written or
    // when LoadFavorites could not read it: List1 then lacks the names the
    // file holds.
    bool SaveFavorites(QString *errorString = nullptr);
    // Adds the selected font of fntLst unless it is a favourite already. A
    // name that holds a line break is refused with a message: the file keeps
    // one name a line, so it could never be saved.
    void AddFavorite();

    // What the pop-up menu over the font list offers, and shows it there: at
    // the mouse for the right button, under the selected entry for the keyboard.
    void onFontListMouseUp(Qt::MouseButton button, const QPoint &position);
    void onFontListMenuKey();
    void onFavoritesMenuClick(int index);

private:
    void showFavoritesMenu(const QPoint &globalPosition);
    QPoint selectedEntryCorner() const;

    FavoritesList m_favorites;
    Typeloom::ListBox &m_fontList;
    Typeloom::OptionButton &m_favoritesOption;
    Typeloom::MenuItem &m_menu;
    Typeloom::ControlArray<Typeloom::MenuItem> &m_entries;
    CategoryController &m_categories;
    Typeloom::MessageBox &m_messageBox;
    bool m_fileUnreadable = false;
    QStringList m_loaded;
};

} // namespace Typeloom
