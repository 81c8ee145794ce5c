// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <functional>

namespace Typeloom {

// What a screen reader says of an item, and what its tooltip and accessible
// description explain, where the item's text alone says too little.
struct ItemDescription {
    QString spoken;
    QString details;
};
using ItemDescriber = std::function<ItemDescription(int row, const QString &item)>;

// Plain strings for a list view, optionally kept in case-insensitive order.
// Equal names (ignoring case) keep the order in which they were added.
class StringListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit StringListModel(bool sorted, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const QStringList &items() const { return m_items; }

    int add(const QString &item);
    // Same result as adding the names one by one, with a single model reset.
    void addAll(const QStringList &items);
    void removeAt(int row);
    void clear();

    // Without a describer an item is spoken as its text and has no details.
    void setDescriber(ItemDescriber describer);

    int findPrefix(const QString &prefix) const;
    int findExact(const QString &text) const;

private:
    int upperBound(const QString &item) const;
    int lowerBound(const QString &item) const;

    bool m_sorted;
    QStringList m_items;
    ItemDescriber m_describer;
};

} // namespace Typeloom
