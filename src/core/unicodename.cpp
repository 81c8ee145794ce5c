// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/unicodename.h"

#include <QCoreApplication>

#include <unicode/uchar.h>

#include <array>

namespace Typeloom {

QString unicodeName(char32_t codePoint) {
    // The longest name in Unicode 15 has 88 characters.
    std::array<char, 128> name{};
    UErrorCode status = U_ZERO_ERROR;
    // The extended choice gives the name where there is one and the code
    // point label where there is none.
    const int32_t length = u_charName(static_cast<UChar32>(codePoint), U_EXTENDED_CHAR_NAME,
                                      name.data(), static_cast<int32_t>(name.size()), &status);
    if (U_FAILURE(status) || length <= 0)
        return {};
    return QString::fromLatin1(name.data(), length);
}

QString codePointText(char32_t codePoint) {
    return QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
}

QString unicodeEntryKeystroke(char32_t codePoint) {
    return QCoreApplication::translate("Keystroke", "Ctrl+Shift+U, %1")
        .arg(QString::number(uint(codePoint), 16));
}

QString characterDescription(char32_t codePoint) {
    return codePointText(codePoint) + QLatin1Char(' ') + unicodeName(codePoint) +
           QStringLiteral(" \u2014 ") + unicodeEntryKeystroke(codePoint);
}

} // namespace Typeloom
