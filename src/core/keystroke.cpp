// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/keystroke.h"

#include "core/codepage.h"
#include "core/mapcodes.h"
#include "core/unicodename.h"

#include <QCoreApplication>

namespace Typeloom {

QString spacebarWord() {
    return QCoreApplication::translate("Keystroke", "Spacebar");
}

QString keystrokeText(int code) {
    if (code == kFirstMapCode)
        return spacebarWord();
    if (code >= 33 && code <= 126)
        return charOfCode(code);
    return code >= 127 ? altCodeKeystroke(code) : QString();
}

QString altCodeKeystroke(int code) {
    if (!isMapCode(code))
        return {};
    if (code <= 127)
        return QStringLiteral("Alt+") + QString::number(code);
    // The leading zero makes Windows read the number in the ANSI code page
    // rather than the OEM one.
    return QStringLiteral("Alt+0") + QString::number(code);
}

QString charMapItemName(int code) {
    if (!isMapCode(code))
        return {};
    return unicodeName(cp1252ToUnicode(uchar(code)).unicode()) + QStringLiteral(", ") +
           altCodeKeystroke(code);
}

QString charMapItemDescription(int code) {
    if (!isMapCode(code))
        return {};
    return characterDescription(cp1252ToUnicode(uchar(code)).unicode());
}

QString symbolMapItemName(int code) {
    if (!isMapCode(code))
        return {};
    return QCoreApplication::translate("CharMap", "Symbol, code %1, %2")
        .arg(code)
        .arg(altCodeKeystroke(code));
}

QString symbolMapItemDescription(int code) {
    if (!isMapCode(code))
        return {};
    return QCoreApplication::translate("CharMap", "Code %1 of a symbol font, typed with %2")
        .arg(code)
        .arg(keystrokeText(code));
}

QString keystrokeCaption(int code) {
    const QString keystroke = keystrokeText(code);
    if (keystroke.isEmpty())
        return {};
    return QCoreApplication::translate("Keystroke", "Typeloom   Symbol -> Keystroke: %1")
        .arg(keystroke);
}

} // namespace Typeloom
