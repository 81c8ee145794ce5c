#include "fontbackend/glyphcoverage.h"

#include "core/codepage.h"

#include <QImage>
#include <QRawFont>

#include <algorithm>
#include <optional>

namespace {

// The character the face maps `code` to: its Windows-1252 character, else the
// symbol-font place U+F000 + code.
std::optional<QChar> mappedCharacter(const QRawFont &face, int code) {
    const QChar text = charOfCode(code).at(0);
    if (face.supportsCharacter(text))
        return text;
    const QChar symbol(char16_t(0xF000 + code));
    if (face.supportsCharacter(symbol))
        return symbol;
    return std::nullopt;
}

bool hasInk(const QImage &glyph) {
    const QImage alpha = glyph.convertToFormat(QImage::Format_Alpha8);
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar *line = alpha.constScanLine(y);
        if (std::any_of(line, line + alpha.width(), [](uchar value) { return value != 0; }))
            return true;
    }
    return false;
}

} // namespace

bool drawsAnyEightBitCode(const QRawFont &face) {
    if (!face.isValid())
        return false;
    for (int code = 32; code <= 255; ++code) {
        if (mappedCharacter(face, code))
            return true;
    }
    return false;
}

EightBitGlyphs eightBitGlyphsOf(const QRawFont &face) {
    if (!face.isValid())
        return EightBitGlyphs::NoCharacters;
    EightBitGlyphs found = EightBitGlyphs::NoCharacters;
    // The space has no ink of its own, so it proves nothing.
    for (int code = 33; code <= 255; ++code) {
        const std::optional<QChar> character = mappedCharacter(face, code);
        if (!character)
            continue;
        found = EightBitGlyphs::Unreadable;
        const QList<quint32> glyphs = face.glyphIndexesForString(QString(*character));
        if (!glyphs.isEmpty() &&
            hasInk(face.alphaMapForGlyph(glyphs.first(), QRawFont::PixelAntialiasing)))
            return EightBitGlyphs::Drawn;
    }
    return found;
}
