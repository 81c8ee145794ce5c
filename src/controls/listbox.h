// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/control.h"
#include "controls/stringlistmodel.h"

#include <QListView>

namespace Typeloom {

// A list of plain strings, sorted (case-insensitive, stable) or in the order
// added. Click is raised on every change of the selected entry, made by the
// user or by code. Prefix and exact searches ignore case, run from the top and
// give an index or -1. With columns set, items run down a column and then on
// into the next, and the list scrolls sideways.
class ListBox : public WidgetControl<QListView> {
    Q_OBJECT
public:
    enum class Sorting { Sorted, Unsorted };

    ListBox(const QString &name, Sorting sorting, QWidget *parent = nullptr);

    QString kindName() const override { return QStringLiteral("ListBox"); }

    int addItem(const QString &item);
    void addItems(const QStringList &items);
    void removeItem(int index);
    void clear();

    int listCount() const;
    QString list(int index) const;
    const QStringList &items() const;

    int listIndex() const { return m_listIndex; }
    // Selects the entry (or nothing for -1) and raises Click when it changes.
    void setListIndex(int index);
    QString text() const { return list(m_listIndex); }

    int findString(const QString &prefix) const;
    int findStringExact(const QString &text) const;

    // Gives screen readers and tooltips more to say of each entry.
    void setItemDescriber(ItemDescriber describer);

    // 0 is a plain one-column list.
    void setColumns(int columns);
    int columns() const { return m_columns; }
    // The height of a row of a column list, in pixels; 0 gives a row one line
    // of the list's font high.
    void setRowHeight(int pixels);

Q_SIGNALS:
    void clickRaised();
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &pos);
    // The Menu key or Shift+F10, the keyboard's ways to a context menu.
    void menuKeyPressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    void onSelectionChanged();
    QModelIndex pageAcrossColumns(bool forward) const;
    void updateGrid();

    StringListModel *m_model;
    int m_listIndex = -1;
    int m_columns = 0;
    int m_rowHeight = 0;
    bool m_quiet = false;
};

} // namespace Typeloom
