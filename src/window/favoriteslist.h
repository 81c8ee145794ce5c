// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

namespace Typeloom {

class ListBox;

// The favourites while the program runs: the names in the hidden sorted list
// List1, which keeps them in alphabetical order and finds them without regard
// to case. A view only: the window owns the list.
class FavoritesList {
public:
    explicit FavoritesList(Typeloom::ListBox &list)
        : m_list(&list) {}

    const QStringList &names() const;
    bool contains(const QString &name) const;
    void add(const QString &name);
    // One insertion of the whole batch, so a long file does not sort the
    // list once per name.
    void add(const QStringList &names);
    // Does nothing when the name is not a favourite.
    void remove(const QString &name);
    void clear();

private:
    Typeloom::ListBox *m_list;
};

} // namespace Typeloom
