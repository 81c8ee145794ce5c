#pragma once

#include <QString>

// How the character of an 8-bit code is typed on a Windows-1252 keyboard: the
// space bar for 32, its own key for 33 to 126, Alt and the decimal code on the
// numeric pad from 127 on ("Alt+127", then "Alt+0" and three digits).
// Empty for codes that the character map does not hold (below 32, above 255).
QString keystrokeText(int code);

// The window caption that names the keystroke of a code while the character map
// is shown; empty where keystrokeText is.
QString keystrokeCaption(int code);
