// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/favoriteslist.h"

#include <QObject>

namespace Typeloom {

class FontCatalogue;
template <typename T> class ControlArray;
class JumpLabel;
class Label;
class ListBox;
class OptionButton;

// Fills the font list with the category chosen by the option buttons (or the
// View menu), keeps the count heading and the jump labels in step with it, and
// removes the selected font from the list and the favourites.
class CategoryController : public QObject {
    Q_OBJECT
public:
    // The option buttons optSymF, the font list fntLst with its count heading
    // and jump labels lblF, and the quick-match list lstQM, which a new
    // category empties.
    CategoryController(Typeloom::ControlArray<Typeloom::OptionButton> &optSymF,
                       Typeloom::ListBox &fntLst, Typeloom::Label &countHeading,
                       Typeloom::ControlArray<Typeloom::JumpLabel> &lblF, Typeloom::ListBox &lstQM,
                       FavoritesList favorites, const FontCatalogue &catalogue,
                       QObject *parent = nullptr);

    void SelectCategory(int index);
    void UpdateJumpLabels();
    void RemoveSelectedFont();

private:
    void showCount();

    Typeloom::ListBox &m_fontList;
    Typeloom::Label &m_countHeading;
    Typeloom::ControlArray<Typeloom::JumpLabel> &m_jumpLabels;
    Typeloom::ListBox &m_quickMatchList;
    FavoritesList m_favorites;
    const FontCatalogue &m_catalogue;
};

} // namespace Typeloom
