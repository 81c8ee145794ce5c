#include "fontbackend/symbolglyph.h"

#include "core/codepage.h"

#include <QRawFont>

namespace {
constexpr char16_t kSymbolBase = 0xF000;
} // namespace

QString glyphTextOfCode(int code, const QRawFont &font) {
    const QString character = charOfCode(code);
    if (character.isEmpty() || character.at(0).unicode() < 0x100 || !font.isValid())
        return character;
    const QChar symbol(char16_t(kSymbolBase + code));
    if (!font.supportsCharacter(character.at(0)) && font.supportsCharacter(symbol))
        return QString(symbol);
    return character;
}
