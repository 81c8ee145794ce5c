#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The favourites file on disk; its text format is in favoritesformat.h.
namespace favoritesFile {

// storagePath + "/Lists/favorites.lst".
QString favoritesFilePath(const QString &storagePath);

// True when a file or a folder exists at path; any failure counts as false.
bool FileExists(const QString &path);

// The lines of the file as parseFavoritesText gives them; an empty list when
// there is no file, so the first save creates it. A file that is there but
// cannot be read (no permission, a folder, an I/O error) gives nullopt:
// writing over it would throw away the favourites it holds.
std::optional<QStringList> readFavoritesFile(const QString &path);

// Replaces the file atomically with the names, in the given order. Returns
// false, leaving any old file whole, when it cannot be written, for example
// because the Lists folder is missing.
bool writeFavoritesFile(const QString &path, const QStringList &names);

} // namespace favoritesFile
