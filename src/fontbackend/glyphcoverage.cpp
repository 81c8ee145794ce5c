// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/glyphcoverage.h"

#include "core/codepage.h"

#include <QImage>
#include <QRawFont>
#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace Typeloom {

namespace {

constexpr int FirstCode = 32;
constexpr int LastCode = 255;
constexpr char32_t SymbolBase = 0xF000;
// Enough of a font's own characters that a few blank ones (marks drawn on
// nothing, signs of a script's spacing) cannot hide the ones with ink.
constexpr int OwnCharactersPerFace = 64;
// FreeType draws the glyphs at this size to look for ink; bitmap faces use
// their first strike.
constexpr FT_UInt ProbePixelSize = 16;

// The character the face maps `code` to: its Windows-1252 character, else the
// symbol-font place U+F000 + code.
std::optional<QChar> mappedCharacter(const QRawFont &face, int code) {
    const QChar text = charOfCode(code).at(0);
    if (face.supportsCharacter(text))
        return text;
    const QChar symbol(char16_t(SymbolBase + char32_t(code)));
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

// Characters that Unicode marks as ignorable and fonts draw as nothing, though
// they are neither spaces nor format characters.
bool isBlankByDefault(char32_t c) {
    return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
           (c >= 0x180B && c <= 0x180F) || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFFA0 || (c >= 0xE0100 && c <= 0xE01EF);
}

// Calls `take` with the first `count` characters of `characters`.
template <typename Take> void takeFirstOf(const FcCharSet *characters, int count, Take &&take) {
    FcChar32 map[FC_CHARSET_MAP_SIZE];
    FcChar32 next = 0;
    for (FcChar32 base = FcCharSetFirstPage(characters, map, &next); base != FC_CHARSET_DONE;
         base = FcCharSetNextPage(characters, map, &next)) {
        for (int word = 0; word < FC_CHARSET_MAP_SIZE; ++word) {
            for (int bit = 0; bit < 32; ++bit) {
                const char32_t character = base + FcChar32(word * 32 + bit);
                if (!(map[word] & (FcChar32(1) << bit)))
                    continue;
                take(character);
                if (--count == 0)
                    return;
            }
        }
    }
}

bool selectCharacterMap(FT_Face face) {
    return FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0 ||
           FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL) == 0;
}

bool setProbeSize(FT_Face face) {
    if (FT_IS_SCALABLE(face))
        return FT_Set_Pixel_Sizes(face, 0, ProbePixelSize) == 0;
    return face->num_fixed_sizes > 0 && FT_Select_Size(face, 0) == 0;
}

// A glyph whose data is cut off or damaged loads with an error or as an empty
// outline; either way it draws nothing.
bool hasInk(FT_Face face, FT_UInt glyph) {
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_COLOR) != 0)
        return false;
    const FT_Bitmap &bitmap = face->glyph->bitmap;
    const unsigned long bytes = bitmap.rows * unsigned(std::abs(bitmap.pitch));
    return bitmap.buffer && std::any_of(bitmap.buffer, bitmap.buffer + bytes,
                                        [](unsigned char v) { return v != 0; });
}

} // namespace

bool drawsAnyEightBitCode(const QRawFont &face) {
    if (!face.isValid())
        return false;
    for (int code = FirstCode; code <= LastCode; ++code) {
        if (mappedCharacter(face, code))
            return true;
    }
    return false;
}

bool isVisibleCharacter(char32_t character) {
    if (QChar::isSpace(character) || isBlankByDefault(character))
        return false;
    switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
        return false;
    default:
        return true;
    }
}

QList<char32_t> sampleCharacters(const QList<FcPattern *> &faces) {
    QList<char32_t> sample;
    QSet<char32_t> taken;
    const auto take = [&sample, &taken](char32_t character) {
        if (!taken.contains(character)) {
            taken.insert(character);
            sample.append(character);
        }
    };
    for (int code = FirstCode; code <= LastCode; ++code)
        take(charOfCode(code).at(0).unicode());
    for (int code = FirstCode; code <= LastCode; ++code)
        take(SymbolBase + char32_t(code));
    for (FcPattern *face : faces) {
        FcCharSet *characters = nullptr;
        if (FcPatternGetCharSet(face, FC_CHARSET, 0, &characters) == FcResultMatch)
            takeFirstOf(characters, OwnCharactersPerFace, take);
    }
    return sample;
}

namespace {

// Judges the glyphs of the sample's characters that `glyphOf` finds (0 for
// none) by `hasInk`.
template <typename GlyphOf, typename HasInk>
SampleGlyphs judgeSample(const QList<char32_t> &sample, GlyphOf &&glyphOf, HasInk &&hasInk) {
    bool mapped = false;
    bool mappedVisible = false;
    for (const char32_t character : sample) {
        const quint32 glyph = glyphOf(character);
        if (glyph == 0)
            continue;
        mapped = true;
        if (!isVisibleCharacter(character))
            continue;
        mappedVisible = true;
        if (hasInk(glyph))
            return SampleGlyphs::Shown;
    }
    if (!mapped)
        return SampleGlyphs::NoCharacters;
    // Blank characters alone draw as they should.
    return mappedVisible ? SampleGlyphs::Unreadable : SampleGlyphs::Shown;
}

} // namespace

SampleGlyphs sampleGlyphsOf(const QRawFont &face, const QList<char32_t> &sample) {
    if (!face.isValid())
        return SampleGlyphs::NoCharacters;
    return judgeSample(
        sample,
        [&face](char32_t character) -> quint32 {
            if (!face.supportsCharacter(uint(character)))
                return 0;
            const QList<quint32> glyphs =
                face.glyphIndexesForString(QString::fromUcs4(&character, 1));
            return glyphs.isEmpty() ? 0 : glyphs.first();
        },
        [&face](quint32 glyph) {
            return hasInk(face.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing));
        });
}

SampleGlyphs sampleGlyphsOf(FT_Face face, const QList<char32_t> &sample) {
    if (!face || !selectCharacterMap(face))
        return SampleGlyphs::NoCharacters;
    const bool sized = setProbeSize(face);
    return judgeSample(
        sample,
        [face](char32_t character) -> quint32 {
            return FT_Get_Char_Index(face, FT_ULong(character));
        },
        [face, sized](quint32 glyph) { return sized && hasInk(face, FT_UInt(glyph)); });
}

} // namespace Typeloom
