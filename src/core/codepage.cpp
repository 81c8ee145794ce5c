// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/codepage.h"

#include <array>

namespace Typeloom {

namespace {

// 0x80..0x9F is the only block where Windows-1252 differs from Latin-1.
constexpr std::array<char16_t, 32> kHighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

} // namespace

QChar cp1252ToUnicode(uchar code) {
    if (code >= 0x80 && code <= 0x9F)
        return QChar(kHighControlBlock[code - 0x80]);
    return QChar(char16_t(code));
}

QString decodeWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = cp1252ToUnicode(uchar(byte));
    return text;
}

QString charOfCode(int code) {
    if (code < 0 || code > 255)
        return {};
    return QString(cp1252ToUnicode(uchar(code)));
}

} // namespace Typeloom
