// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/numerictext.h"

#include <algorithm>
#include <cmath>

namespace Typeloom {

// Read by hand rather than by regular expressions: the sizes are read at every
// start, and compiling a pattern costs more than the window needs to be shown.
namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The text without the blanks and tabs around it.
QStringView unpadded(QStringView text) {
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// How many digits follow `from` in `text`.
qsizetype digitsAt(QStringView text, qsizetype from) {
    qsizetype end = from;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - from;
}

// "&H" and one to eight hexadecimal digits, as hand-edited settings may hold.
// The digits are a 16-bit pattern when there are up to four of them and a
// 32-bit one otherwise, so "&HFFFF" is -1 and "&H10000" is 65536.
std::optional<double> hexadecimalValue(QStringView text) {
    if (text.size() < 3 || text.size() > 10 || text[0] != u'&' ||
        (text[1] != u'h' && text[1] != u'H'))
        return std::nullopt;
    const QStringView digits = text.mid(2);
    bool read = false;
    const quint32 pattern = digits.toUInt(&read, 16);
    // toUInt would take a sign or blanks; only the digits are allowed.
    const bool hexOnly = std::all_of(digits.begin(), digits.end(), [](QChar c) {
        return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
    if (!read || !hexOnly)
        return std::nullopt;
    if (digits.size() <= 4)
        return qint16(quint16(pattern));
    return qint32(pattern);
}

// A sign, digits with at most one point and at least one digit, and an
// exponent of digits after an "e".
bool isDecimal(QStringView text) {
    qsizetype at = (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) ? 1 : 0;
    const qsizetype whole = digitsAt(text, at);
    at += whole;
    qsizetype fraction = 0;
    if (at < text.size() && text[at] == u'.') {
        fraction = digitsAt(text, at + 1);
        at += 1 + fraction;
    }
    if (whole + fraction == 0)
        return false;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        ++at;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
            ++at;
        const qsizetype exponent = digitsAt(text, at);
        if (exponent == 0)
            return false;
        at += exponent;
    }
    return at == text.size();
}

} // namespace

std::optional<double> numericValue(const QString &text) {
    const QStringView number = unpadded(text);
    if (const std::optional<double> hex = hexadecimalValue(number))
        return hex;
    if (!isDecimal(number))
        return std::nullopt;
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint16> toInteger16(const QString &text) {
    const std::optional<double> value = numericValue(text);
    if (!value)
        return std::nullopt;
    // Rounding happens before the range check: 32767.5 rounds to 32768,
    // which does not fit.
    const double rounded = std::nearbyint(*value);
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return qint16(rounded);
}

std::optional<int> scrollValueFromSetting(const QString &text, int min, int max) {
    const std::optional<qint16> value = toInteger16(text);
    if (!value || *value < min || *value > max)
        return std::nullopt;
    return *value;
}

} // namespace Typeloom
