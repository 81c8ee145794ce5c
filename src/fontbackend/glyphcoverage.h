#pragma once

class QRawFont;

// Whether the face has a glyph for any of the 8-bit codes 32 to 255, as text
// (their Windows-1252 characters) or, for a symbol font, at U+F000 + code.
// Qt lists some faces it reads no characters from (Windows .fon bitmap files);
// drawn, their text would come entirely from other fonts.
bool drawsAnyEightBitCode(const QRawFont &face);

// What the face draws of the visible 8-bit codes 33 to 255.
enum class EightBitGlyphs {
    NoCharacters, // its character map names none of them
    Unreadable,   // it names some, but none of their glyphs can be drawn (a damaged glyph table)
    Drawn,        // at least one glyph draws
};
EightBitGlyphs eightBitGlyphsOf(const QRawFont &face);
