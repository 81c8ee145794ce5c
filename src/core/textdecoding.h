// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

namespace Typeloom {

// Text files written by the program are UTF-8. Older files and files edited by
// hand may be in Windows-1252 instead, so a piece of text that is not valid
// UTF-8 is read as Windows-1252 rather than refused or mangled with
// replacement characters.
QString decodeLegacyText(QByteArrayView bytes);

// The UTF-8 byte order mark some editors put in front of a file.
inline constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF", 3);

} // namespace Typeloom
