// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>

namespace Typeloom {

// The 8-bit code page the program speaks: Windows-1252. Character map cells,
// keystroke hints and legacy text files all use it.

// The Unicode character of one Windows-1252 byte. The five bytes that
// Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// control with the same number, so every byte has exactly one character.
QChar cp1252ToUnicode(uchar code);

// Decodes a whole byte string as Windows-1252; never fails.
QString decodeWindows1252(QByteArrayView bytes);

// The one-character text for a code from 0 to 255; empty outside that range.
QString charOfCode(int code);

} // namespace Typeloom
