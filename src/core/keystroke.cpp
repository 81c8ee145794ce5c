#include "core/keystroke.h"

#include "core/codepage.h"

QString keystrokeText(int code) {
    if (code == 32)
        return QStringLiteral("Spacebar");
    if (code >= 33 && code <= 126)
        return charOfCode(code);
    if (code == 127)
        return QStringLiteral("Alt+127");
    // The leading zero makes Windows read the number in the ANSI code page
    // rather than the OEM one.
    if (code >= 128 && code <= 255)
        return QStringLiteral("Alt+0") + QString::number(code);
    return {};
}

QString keystrokeCaption(int code) {
    const QString keystroke = keystrokeText(code);
    if (keystroke.isEmpty())
        return {};
    return QStringLiteral("Typeloom   Symbol -> Keystroke: ") + keystroke;
}
