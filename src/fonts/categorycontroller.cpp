// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/categorycontroller.h"

#include "controls/buttons.h"
#include "controls/controlarray.h"
#include "controls/jumplabel.h"
#include "controls/listbox.h"
#include "core/category.h"
#include "fonts/modsprfnts.h"
#include "resources/stringtable.h"

namespace Typeloom {

CategoryController::CategoryController(ControlArray<OptionButton> &optSymF, ListBox &fntLst,
                                       Label &countHeading, ControlArray<JumpLabel> &lblF,
                                       ListBox &lstQM, FavoritesList favorites,
                                       const FontCatalogue &catalogue, QObject *parent)
    : QObject(parent)
    , m_fontList(fntLst)
    , m_countHeading(countHeading)
    , m_jumpLabels(lblF)
    , m_quickMatchList(lstQM)
    , m_favorites(favorites)
    , m_catalogue(catalogue) {
    optSymF.connectEach(&OptionButton::clickRaised, this,
                        [this](int index) { SelectCategory(index); });
}

void CategoryController::SelectCategory(int index) {
    m_quickMatchList.clear();
    m_countHeading.setCaption(tr("Loading..."));
    if (index >= 0 && index < FavoriteFonts) {
        modsprFnts::FontCategory = static_cast<qint16>(index);
        modsprFnts::ListFonts(m_fontList, m_catalogue);
    } else if (index == FavoriteFonts) {
        m_fontList.clear();
        m_fontList.addItems(m_favorites.names());
    }
    UpdateJumpLabels();
    showCount();
}

void CategoryController::UpdateJumpLabels() {
    for (Label *label : m_jumpLabels.members()) {
        const QString character = label->caption().value_or(QString()).trimmed();
        const bool listed = m_fontList.findString(character) > -1;
        label->setEnabled(listed);
        label->setBackColorRole(listed ? QPalette::Base : QPalette::Button);
    }
}

void CategoryController::RemoveSelectedFont() {
    const int selected = m_fontList.listIndex();
    const QString name = m_fontList.list(selected);
    m_fontList.removeItem(selected);
    m_favorites.remove(name);
    showCount();
}

void CategoryController::showCount() {
    m_countHeading.setCaption(StringTable::textOrEmpty(120) + QStringLiteral(" - ") +
                              QString::number(m_fontList.listCount()));
}

} // namespace Typeloom
