// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace Typeloom {

// Names of characters as screen readers and tooltips give them, from ICU's
// copy of the Unicode character database.

// The character's Unicode name, "LATIN SMALL LETTER E WITH ACUTE". A code
// point without a name, such as a control or a private-use character, gets
// its Unicode code point label instead, "<control-0081>".
QString unicodeName(char32_t codePoint);

// The code point in the usual notation: "U+00E9", at least four hex digits.
QString codePointText(char32_t codePoint);

// How the Linux desktop's own Unicode entry types the character (GTK and
// IBus): "Ctrl+Shift+U, e9", then Space or Enter.
QString unicodeEntryKeystroke(char32_t codePoint);

// Code point, name and Linux entry together:
// "U+00E9 LATIN SMALL LETTER E WITH ACUTE — Ctrl+Shift+U, e9".
QString characterDescription(char32_t codePoint);

} // namespace Typeloom
