// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/favoriteslist.h"

#include "controls/listbox.h"

namespace Typeloom {

const QStringList &FavoritesList::names() const {
    return m_list->items();
}

bool FavoritesList::contains(const QString &name) const {
    return m_list->findStringExact(name) > -1;
}

void FavoritesList::add(const QString &name) {
    m_list->addItem(name);
}

void FavoritesList::add(const QStringList &names) {
    m_list->addItems(names);
}

void FavoritesList::remove(const QString &name) {
    const int index = m_list->findStringExact(name);
    if (index > -1)
        m_list->removeItem(index);
}

void FavoritesList::clear() {
    m_list->clear();
}

} // namespace Typeloom
