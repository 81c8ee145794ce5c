// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charmap/charmapdelegate.h"

#include "core/codepage.h"
#include "fontbackend/symbolglyph.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>

#include <cmath>

namespace Typeloom {

namespace {
// Room between a row's edge and the ink nearest to it, for the edges that
// antialiasing softens.
constexpr int kInkMargin = 1;

QPalette::ColorGroup colorGroupOf(const QStyleOptionViewItem &option) {
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return (option.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}
} // namespace

void CharMapDelegate::setMapFont(const QFont &font, const QStringList &items,
                                 const QPaintDevice *device) {
    m_glyphTexts.clear();
    const QRawFont raw = QRawFont::fromFont(font);
    for (int code = 0; code <= 255; ++code) {
        const QString character = charOfCode(code);
        const QString glyph = glyphTextOfCode(code, raw);
        if (glyph != character)
            m_glyphTexts.insert(character, glyph);
    }

    // The ink as the list draws it: in its font, with the fonts it falls
    // back on where it has any, on its own device.
    const QFontMetricsF metrics(font, device);
    qreal top = 0;
    qreal bottom = 0;
    for (const QString &item : items) {
        const QRectF ink = metrics.tightBoundingRect(m_glyphTexts.value(item, item));
        if (ink.isEmpty())
            continue;
        top = qMin(top, ink.top());
        bottom = qMax(bottom, ink.bottom());
    }
    m_inkAbove = int(std::ceil(-top));
    m_inkBelow = int(std::ceil(bottom));
}

int CharMapDelegate::rowHeight() const {
    if (m_inkAbove + m_inkBelow == 0)
        return 0;
    return m_inkAbove + m_inkBelow + 2 * kInkMargin;
}

QString CharMapDelegate::displayText(const QVariant &value, const QLocale &locale) const {
    const QString text = QStyledItemDelegate::displayText(value, locale);
    return m_glyphTexts.value(text, text);
}

QSize CharMapDelegate::sizeHint(const QStyleOptionViewItem &option,
                                const QModelIndex &index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (rowHeight() > 0)
        size.setHeight(rowHeight());
    return size;
}

void CharMapDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const {
    if (rowHeight() == 0)
        return QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget *widget = cell.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    // Where the style would start the text, before the text is taken out so
    // that the style draws only the cell's background, selection and focus.
    const QRect textArea = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget);
    const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QString glyph = cell.text;
    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    painter->save();
    painter->setClipRect(cell.rect, Qt::IntersectClip);
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(colorGroupOf(cell), (cell.state & QStyle::State_Selected)
                                                               ? QPalette::HighlightedText
                                                               : QPalette::Text));
    painter->drawText(
        QPointF(textArea.left() + textMargin, cell.rect.top() + kInkMargin + m_inkAbove), glyph);
    painter->restore();
}

} // namespace Typeloom
