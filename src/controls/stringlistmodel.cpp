// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/stringlistmodel.h"

#include <algorithm>

namespace Typeloom {

namespace {
bool lessIgnoringCase(const QString &a, const QString &b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}
} // namespace

StringListModel::StringListModel(bool sorted, QObject *parent)
    : QAbstractListModel(parent)
    , m_sorted(sorted) {}

int StringListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant StringListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const QString &item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return item;
    case Qt::AccessibleTextRole:
        return m_describer ? m_describer(index.row(), item).spoken : item;
    case Qt::AccessibleDescriptionRole:
    case Qt::ToolTipRole:
        return m_describer ? QVariant(m_describer(index.row(), item).details) : QVariant();
    default:
        return {};
    }
}

void StringListModel::setDescriber(ItemDescriber describer) {
    m_describer = std::move(describer);
    if (!m_items.isEmpty())
        Q_EMIT dataChanged(
            index(0), index(rowCount() - 1),
            {Qt::AccessibleTextRole, Qt::AccessibleDescriptionRole, Qt::ToolTipRole});
}

int StringListModel::add(const QString &item) {
    const int row = m_sorted ? upperBound(item) : static_cast<int>(m_items.size());
    beginInsertRows({}, row, row);
    m_items.insert(row, item);
    endInsertRows();
    return row;
}

void StringListModel::addAll(const QStringList &items) {
    if (items.isEmpty())
        return;
    beginResetModel();
    if (!m_sorted) {
        m_items += items;
    } else {
        QStringList incoming = items;
        // A font catalogue hands its names over sorted already.
        if (!std::is_sorted(incoming.cbegin(), incoming.cend(), lessIgnoringCase))
            std::stable_sort(incoming.begin(), incoming.end(), lessIgnoringCase);
        QStringList merged;
        merged.reserve(m_items.size() + incoming.size());
        // std::merge takes from the first range on ties, so names already listed
        // stay ahead of equal newcomers, as one-by-one insertion would leave them.
        std::merge(m_items.cbegin(), m_items.cend(), incoming.cbegin(), incoming.cend(),
                   std::back_inserter(merged), lessIgnoringCase);
        m_items = std::move(merged);
    }
    endResetModel();
}

void StringListModel::removeAt(int row) {
    if (row < 0 || row >= m_items.size())
        return;
    beginRemoveRows({}, row, row);
    m_items.removeAt(row);
    endRemoveRows();
}

void StringListModel::clear() {
    if (m_items.isEmpty())
        return;
    beginResetModel();
    m_items.clear();
    endResetModel();
}

int StringListModel::findPrefix(const QString &prefix) const {
    if (!m_sorted) {
        for (int i = 0; i < m_items.size(); ++i)
            if (m_items.at(i).startsWith(prefix, Qt::CaseInsensitive))
                return i;
        return -1;
    }
    // Names that begin with the prefix sort together, starting at its lower bound.
    const int row = lowerBound(prefix);
    if (row < m_items.size() && m_items.at(row).startsWith(prefix, Qt::CaseInsensitive))
        return row;
    return -1;
}

int StringListModel::findExact(const QString &text) const {
    if (!m_sorted) {
        for (int i = 0; i < m_items.size(); ++i)
            if (QString::compare(m_items.at(i), text, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    const int row = lowerBound(text);
    if (row < m_items.size() && QString::compare(m_items.at(row), text, Qt::CaseInsensitive) == 0)
        return row;
    return -1;
}

int StringListModel::upperBound(const QString &item) const {
    return static_cast<int>(
        std::upper_bound(m_items.cbegin(), m_items.cend(), item, lessIgnoringCase) -
        m_items.cbegin());
}

int StringListModel::lowerBound(const QString &item) const {
    return static_cast<int>(
        std::lower_bound(m_items.cbegin(), m_items.cend(), item, lessIgnoringCase) -
        m_items.cbegin());
}

} // namespace Typeloom
