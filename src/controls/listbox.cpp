// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/listbox.h"

#include "controls/stringlistmodel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace Typeloom {

ListBox::ListBox(const QString &name, Sorting sorting, QWidget *parent)
    : WidgetControl(name, -1, parent)
    , m_model(new StringListModel(sorting == Sorting::Sorted, this)) {
    setModel(m_model);
    // Every row has the list's one font, so rows never need measuring one by one.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The entry is the selected row, not Qt's current row: the view makes a row
    // current on its own (on focus, or beside a removed row) without selecting it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ListBox::onSelectionChanged);
    // A reset drops the selection without a selectionChanged signal.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { m_listIndex = -1; });
}

int ListBox::addItem(const QString &item) {
    const int row = m_model->add(item);
    if (m_listIndex >= row)
        ++m_listIndex;
    return row;
}

void ListBox::addItems(const QStringList &items) {
    m_model->addAll(items);
}

void ListBox::removeItem(int index) {
    if (index < 0 || index >= listCount())
        return;
    // Removing the selected entry leaves nothing selected and raises no Click,
    // rather than letting the view move the selection to a neighbour.
    const QScopedValueRollback quiet(m_quiet, true);
    const bool removesSelected = index == m_listIndex;
    if (removesSelected) {
        selectionModel()->clear();
        m_listIndex = -1;
    } else if (index < m_listIndex) {
        --m_listIndex;
    }
    m_model->removeAt(index);
    if (removesSelected) {
        // The keyboard goes on from where the entry was: the next arrow down
        // selects the entry that took its place.
        selectionModel()->clear();
        if (index > 0)
            selectionModel()->setCurrentIndex(m_model->index(index - 1),
                                              QItemSelectionModel::NoUpdate);
    }
}

void ListBox::clear() {
    const QScopedValueRollback quiet(m_quiet, true);
    m_model->clear();
    m_listIndex = -1;
}

int ListBox::listCount() const {
    return m_model->rowCount();
}

QString ListBox::list(int index) const {
    return index >= 0 && index < listCount() ? m_model->items().at(index) : QString();
}

const QStringList &ListBox::items() const {
    return m_model->items();
}

void ListBox::setListIndex(int index) {
    if (index < 0 || index >= listCount()) {
        const QScopedValueRollback quiet(m_quiet, true);
        selectionModel()->clear();
        m_listIndex = -1;
        return;
    }
    const QModelIndex modelIndex = m_model->index(index);
    selectionModel()->setCurrentIndex(modelIndex, QItemSelectionModel::ClearAndSelect);
    scrollTo(modelIndex);
}

int ListBox::findString(const QString &prefix) const {
    return m_model->findPrefix(prefix);
}

int ListBox::findStringExact(const QString &text) const {
    return m_model->findExact(text);
}

void ListBox::setItemDescriber(ItemDescriber describer) {
    m_model->setDescriber(std::move(describer));
}

void ListBox::setColumns(int columns) {
    m_columns = columns;
    if (columns > 0) {
        setFlow(QListView::TopToBottom);
        setWrapping(true);
        setResizeMode(QListView::Adjust);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        setFlow(QListView::TopToBottom);
        setWrapping(false);
        setGridSize({});
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    updateGrid();
}

void ListBox::setRowHeight(int pixels) {
    m_rowHeight = qMax(0, pixels);
    updateGrid();
}

// Only the left button selects: the right one opens a menu about the entry
// already selected, so pressing or dragging with it must not move the selection.
void ListBox::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void ListBox::mouseMoveEvent(QMouseEvent *event) {
    if (event->buttons() != Qt::NoButton && !(event->buttons() & Qt::LeftButton)) {
        event->accept();
        return;
    }
    QListView::mouseMoveEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent *event) {
    QListView::mouseReleaseEvent(event);
    Q_EMIT mouseUp(event->button(), event->modifiers(), event->pos());
}

void ListBox::keyPressEvent(QKeyEvent *event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        event->accept();
        Q_EMIT menuKeyPressed();
        return;
    }
    QListView::keyPressEvent(event);
}

void ListBox::resizeEvent(QResizeEvent *event) {
    QListView::resizeEvent(event);
    updateGrid();
}

void ListBox::changeEvent(QEvent *event) {
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateGrid();
}

// A list keeps its one selected entry: clicking empty space, Ctrl+clicking
// the entry or Ctrl+Space would otherwise leave nothing shown as selected
// while the entry stays selected for everything that reads it.
QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index,
                                                              const QEvent *event) const {
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::NoUpdate;
    return command;
}

// Gaining the focus makes the first row current without selecting it; with
// nothing selected, nothing is current either, so the first arrow key selects
// the first entry.
void ListBox::focusInEvent(QFocusEvent *event) {
    const bool hadCurrent = currentIndex().isValid();
    QListView::focusInEvent(event);
    if (!hadCurrent && m_listIndex < 0 && currentIndex().isValid())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

// With nothing current, Qt sends every key to the first entry. End and the
// page keys count from the top instead, as they would from a first entry.
QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const bool paging = action == MovePageDown || action == MovePageUp;
    if (!currentIndex().isValid() && (paging || action == MoveEnd) && listCount() > 0)
        selectionModel()->setCurrentIndex(m_model->index(0), QItemSelectionModel::NoUpdate);
    if (paging && m_columns > 0)
        return pageAcrossColumns(action == MovePageDown);
    return QListView::moveCursor(action, modifiers);
}

// Qt pages a column list up and down only, which never leaves the column. A
// page here is all the entries in view, so paging moves sideways through them.
QModelIndex ListBox::pageAcrossColumns(bool forward) const {
    const int rowsPerColumn = qMax(1, viewport()->height() / qMax(1, gridSize().height()));
    const int step = qMax(1, rowsPerColumn * m_columns - 1);
    const int row = currentIndex().row();
    const int target = forward ? qMin(listCount() - 1, row + step) : qMax(0, row - step);
    return m_model->index(target);
}

void ListBox::onSelectionChanged() {
    if (m_quiet)
        return;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // Code that empties the selection sets the entry itself.
    if (selected.isEmpty())
        return;
    const int row = selected.constFirst().row();
    if (row == m_listIndex)
        return;
    m_listIndex = row;
    Q_EMIT clickRaised();
}

void ListBox::updateGrid() {
    if (m_columns <= 0)
        return;
    // Each column is the list's width divided by the column count; a row is one
    // line of the list's font unless it was given a height.
    const int columnWidth = qMax(1, viewport()->width() / m_columns);
    const int rowHeight = m_rowHeight > 0 ? m_rowHeight : fontMetrics().height() + 2;
    setGridSize(QSize(columnWidth, rowHeight));
}

} // namespace Typeloom
