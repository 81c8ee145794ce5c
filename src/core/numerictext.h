// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace Typeloom {

// The value of a text that reads as a number: surrounding blanks, a sign, a
// fraction and an exponent are allowed, and so is the hexadecimal form "&H1A"
// of up to eight digits. Nothing for any other text.
std::optional<double> numericValue(const QString &text);

// Turns the text of a stored setting into a number the way the platform's
// ordinary numeric conversion does when assigning to a 16-bit integer:
// surrounding blanks are allowed, as are a sign, a fraction, an exponent and
// the "&H" hexadecimal form;
// a fraction is rounded to the nearest integer, halves to the even one.
// Text that is not a number, or a number outside -32768..32767, gives nullopt.
std::optional<qint16> toInteger16(const QString &text);

// The value a scroll bar takes from a stored setting, or nullopt when the
// text is unusable (not a 16-bit number, or outside min..max), in which case
// the scroll bar keeps the value it has.
std::optional<int> scrollValueFromSetting(const QString &text, int min, int max);

} // namespace Typeloom
