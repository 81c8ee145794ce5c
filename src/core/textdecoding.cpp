// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/textdecoding.h"

#include "core/codepage.h"

#include <QStringDecoder>

namespace Typeloom {

QString decodeLegacyText(QByteArrayView bytes) {
    // Keep a leading U+FEFF: callers decode single lines, and only the one at
    // the very start of a file is a byte order mark.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return decodeWindows1252(bytes);
    return text;
}

} // namespace Typeloom
