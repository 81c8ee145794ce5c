#pragma once

class QRawFont;

// Whether the face has a glyph for any of the 8-bit codes 32 to 255, as text
// (their Windows-1252 characters) or, for a symbol font, at U+F000 + code.
// Qt lists some faces it reads no characters from (Windows .fon bitmap files);
// drawn, their text would come entirely from other fonts.
bool drawsAnyEightBitCode(const QRawFont &face);
