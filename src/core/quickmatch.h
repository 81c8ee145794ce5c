// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace Typeloom {

// The rules of the quick match, apart from any widget. The font list is sorted
// without regard to case, so the names that begin with a given text stand
// together; the search starts at the first of them and walks the run.
namespace quickmatch {

// The part of the search text every listed name must begin with: the whole text
// when `wholeText` is set, otherwise only its first character.
QString matchKey(const QString &text, bool wholeText);

// How many names, from `start` on, begin with `key` (ignoring case). Counting
// stops at the first name that does not, so the cost is the length of the run,
// not of the list.
int runLength(const QStringList &names, int start, const QString &key);

} // namespace quickmatch

} // namespace Typeloom
