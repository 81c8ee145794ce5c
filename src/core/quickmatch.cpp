// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/quickmatch.h"

namespace Typeloom {

namespace quickmatch {

QString matchKey(const QString &text, bool wholeText) {
    return wholeText ? text : text.left(1);
}

int runLength(const QStringList &names, int start, const QString &key) {
    if (start < 0)
        return 0;
    int end = start;
    while (end < names.size() && names.at(end).startsWith(key, Qt::CaseInsensitive))
        ++end;
    return end - start;
}

} // namespace quickmatch

} // namespace Typeloom
