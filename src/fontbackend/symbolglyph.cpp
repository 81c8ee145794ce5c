// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/symbolglyph.h"

#include "core/codepage.h"

#include <QRawFont>
#include <QtEndian>

namespace Typeloom {

namespace {
constexpr char16_t kSymbolBase = 0xF000;

// The character map table begins with its version and the number of its
// subtables, then one 8-byte record each: platform, encoding, offset.
constexpr qsizetype kCmapHeaderSize = 4;
constexpr qsizetype kCmapRecordSize = 8;
constexpr quint16 kWindowsPlatform = 3;
constexpr quint16 kSymbolEncoding = 0;

quint16 bigEndian16(const QByteArray &bytes, qsizetype offset) {
    return qFromBigEndian<quint16>(bytes.constData() + offset);
}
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

bool hasSymbolCharacterMap(const QRawFont &font) {
    if (!font.isValid())
        return false;
    const QByteArray cmap = font.fontTable("cmap");
    if (cmap.size() < kCmapHeaderSize)
        return false;
    const qsizetype records = bigEndian16(cmap, 2);
    for (qsizetype i = 0; i < records; ++i) {
        const qsizetype record = kCmapHeaderSize + i * kCmapRecordSize;
        if (record + kCmapRecordSize > cmap.size())
            break;
        if (bigEndian16(cmap, record) == kWindowsPlatform &&
            bigEndian16(cmap, record + 2) == kSymbolEncoding)
            return true;
    }
    return false;
}

} // namespace Typeloom
