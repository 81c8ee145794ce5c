// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace Typeloom {

// How the character of an 8-bit code is typed on a Windows-1252 keyboard: the
// space bar for 32, its own key for 33 to 126, Alt and the decimal code on the
// numeric pad from 127 on ("Alt+127", then "Alt+0" and three digits).
// Empty for codes that the character map does not hold (below 32, above 255).
QString keystrokeText(int code);

// The name of the space bar's key in the user's language, "Spacebar".
QString spacebarWord();

// The window caption that names the keystroke of a code while the character map
// is shown; empty where keystrokeText is.
QString keystrokeCaption(int code);

// The code typed with Alt held on the numeric keypad: "Alt+65", and from 128
// on with the leading zero, "Alt+0233". Typeloom's own text boxes take it for
// every code from 32 to 255; empty outside that range.
QString altCodeKeystroke(int code);

// What a screen reader says of the character map's item for a code: its
// character's Unicode name and its Alt code, "LATIN CAPITAL LETTER A, Alt+65".
QString charMapItemName(int code);

// The item's tooltip and accessible description: code point, name and the
// Linux desktop's own entry, "U+0041 LATIN CAPITAL LETTER A — Ctrl+Shift+U, 41".
QString charMapItemDescription(int code);

// The same for a symbol font, whose glyphs have no Unicode names: the code
// and its Alt code, "Symbol, code 108, Alt+108", and the key that types it,
// "Code 108 of a symbol font, typed with l".
QString symbolMapItemName(int code);
QString symbolMapItemDescription(int code);

} // namespace Typeloom
