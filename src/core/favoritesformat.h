#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text of the favourites file: one font family name a line, each line
// ended by CR LF, written as UTF-8. No header, quoting or escaping, so a name
// may hold any character but a line break.

// The lines of the file in file order, empty ones included. CR, LF and CR LF
// all end a line; a line end at the very end of the file starts no further
// line. A leading byte order mark is dropped, and a line that is not valid
// UTF-8 is read as Windows-1252.
QStringList parseFavoritesText(const QByteArray &bytes);

// The names in the given order, each followed by CR LF. An empty list is a
// single empty line, "\r\n". Every list of names without line breaks reads
// back the same through parseFavoritesText (the empty list as one empty line).
QByteArray favoritesFileBytes(const QStringList &names);

// The lines as the favourites list takes them: empty lines and names equal
// to an earlier one but for case dropped, the rest in file order.
QStringList uniqueFavoriteNames(const QStringList &lines);
