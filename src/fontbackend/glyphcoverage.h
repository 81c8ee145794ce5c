// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

class QRawFont;

namespace Typeloom {

// Whether the face has a glyph for any of the 8-bit codes 32 to 255, as text
// (their Windows-1252 characters) or, for a symbol font, at U+F000 + code.
// Qt lists some faces it reads no characters from (Windows .fon bitmap files);
// drawn, their text would come entirely from other fonts.
bool drawsAnyEightBitCode(const QRawFont &face);

// Whether a character has ink of its own when drawn: not a space, a format or
// control character (U+00AD, the joiners, ...), nor one of the other
// characters Unicode draws as nothing (variation selectors, fillers). A glyph
// of such a character is blank in an intact font.
bool isVisibleCharacter(char32_t character);

// The characters a family is judged by: the 8-bit codes 32 to 255 (their
// Windows-1252 characters, and U+F000 + code where a symbol font keeps its
// glyphs), then the first characters of each face's own character set, so
// that a font for another script is judged by the characters it has.
QList<char32_t> sampleCharacters(const QList<FcPattern *> &faces);

// What a face draws of a sample of characters.
enum class SampleGlyphs {
    NoCharacters, // its character map names none of them
    Unreadable,   // it names visible ones, but none of their glyphs has ink: the glyph data
                  // does not load
    Shown,        // a visible one draws, or it names only blank ones
};
// As Qt draws the face.
SampleGlyphs sampleGlyphsOf(const QRawFont &face, const QList<char32_t> &sample);
// As FreeType reads the face from its file; sets the face's size.
SampleGlyphs sampleGlyphsOf(FT_Face face, const QList<char32_t> &sample);

} // namespace Typeloom
