#include "charmap/charmapdelegate.h"

#include "core/codepage.h"
#include "fontbackend/symbolglyph.h"

#include <QRawFont>

void CharMapDelegate::setMapFont(const QFont &font) {
    m_glyphTexts.clear();
    const QRawFont raw = QRawFont::fromFont(font);
    for (int code = 0; code <= 255; ++code) {
        const QString character = charOfCode(code);
        const QString glyph = glyphTextOfCode(code, raw);
        if (glyph != character)
            m_glyphTexts.insert(character, glyph);
    }
}

QString CharMapDelegate::displayText(const QVariant &value, const QLocale &locale) const {
    const QString text = QStyledItemDelegate::displayText(value, locale);
    return m_glyphTexts.value(text, text);
}
