// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QRawFont;

namespace Typeloom {

// The text that draws the glyph of an 8-bit code in a font. That is the code's
// Windows-1252 character, except in a symbol font: it keeps its glyphs at
// U+F000 + code, which Qt finds by itself for characters below U+0100 but not
// for those that Windows-1252 puts above it at 0x80 to 0x9F (€, ž, Ÿ ...). Where
// the font has no glyph for such a character but has one at U+F000 + code, that
// private-use character is the text to draw.
QString glyphTextOfCode(int code, const QRawFont &font);

// Whether the face keeps its characters in the Microsoft symbol character
// map, as a symbol font does: the glyph of each 8-bit code stands at U+F000 +
// code and is no Unicode character, whatever letter its code has in text.
bool hasSymbolCharacterMap(const QRawFont &font);

} // namespace Typeloom
