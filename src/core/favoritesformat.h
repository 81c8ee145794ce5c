// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace Typeloom {

// The text of the favourites file: one font family name a line, each line
// ended by CR LF, written as UTF-8. No header, quoting or escaping, so a name
// may hold any character but a line break; the rare family name that holds
// one is left out of the file rather than split into two false names.

// Whether a name holds a line break (CR or LF), which the file cannot keep.
bool holdsLineBreak(const QString &name);

// The lines of the file in file order, empty ones included. CR, LF and CR LF
// all end a line; a line end at the very end of the file starts no further
// line. A leading byte order mark is dropped, and a line that is not valid
// UTF-8 is read as Windows-1252.
QStringList parseFavoritesText(QByteArrayView bytes);

// The favourites a file holds: its lines as uniqueFavoriteNames gives them,
// found without keeping the lines themselves, so that a file of endless empty
// or repeated lines costs no more than its distinct names.
QStringList favoriteNamesInText(QByteArrayView bytes);

// The names in the given order, each followed by CR LF, leaving out any name
// that holds a line break. No names is a single empty line, "\r\n". Every
// list of names without line breaks reads back the same through
// parseFavoritesText (the empty list as one empty line).
QByteArray favoritesFileBytes(const QStringList &names);

// The lines as the favourites list takes them: empty lines and names equal
// to an earlier one but for case dropped, the rest in file order.
QStringList uniqueFavoriteNames(const QStringList &lines);

// What to save when another copy of the program may have saved since this
// one loaded: the names the file holds now (onDisk), less those this run
// removed and plus those it added, judged by comparing what it loaded with
// what it holds now (current), all ignoring case. The result is sorted as
// the favourites list sorts, without regard to case.
QStringList mergeFavoriteChanges(const QStringList &onDisk, const QStringList &loaded,
                                 const QStringList &current);

} // namespace Typeloom
