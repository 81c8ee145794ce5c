// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QStyledItemDelegate>

namespace Typeloom {

// Draws the items of the character map. An item keeps its Windows-1252
// character (that is what is copied), but where the map font keeps the glyph of
// that code elsewhere, the glyph is drawn from there (see glyphTextOfCode).
//
// Many fonts draw accented capitals above their ascent, so a row one line of
// the font high would cut their accents off and show another letter. Rows are
// as tall as the highest and the lowest ink of the map's glyphs instead, each
// glyph on a baseline that leaves room for the highest; a glyph wider than
// its column is cut at the column's edge rather than drawn over the next.
class CharMapDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Looks up the glyphs of the map font and measures the ink of the items
    // drawn in it on device; needed whenever the font's family or size changes.
    void setMapFont(const QFont &font, const QStringList &items, const QPaintDevice *device);
    // The height of a row that holds every item's ink; 0 while no item has any.
    int rowHeight() const;

    QString displayText(const QVariant &value, const QLocale &locale) const override;
    // An item is one row high, whatever the font's line height.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    QHash<QString, QString> m_glyphTexts; // item text -> text drawn, where they differ
    int m_inkAbove = 0;                   // pixels of ink above the baseline, at most
    int m_inkBelow = 0;                   // and below it
};

} // namespace Typeloom
