#pragma once

#include <QHash>
#include <QStyledItemDelegate>

// Draws the items of the character map. An item keeps its Windows-1252
// character (that is what is copied), but where the map font keeps the glyph of
// that code elsewhere, the glyph is drawn from there (see glyphTextOfCode).
class CharMapDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Looks up the glyphs of the map font; needed whenever its family changes.
    void setMapFont(const QFont &font);

    QString displayText(const QVariant &value, const QLocale &locale) const override;

private:
    QHash<QString, QString> m_glyphTexts; // item text -> text drawn, where they differ
};
