// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace Typeloom {

// The favourites file on disk; its text format is in favoritesformat.h.
namespace favoritesFile {

// storagePath + "/Lists/favorites.lst".
QString favoritesFilePath(const QString &storagePath);

// The favourites the file holds, as favoriteNamesInText gives them; an empty
// list when there is no file, so the first save creates it. A file that is
// there but cannot be read (no permission, a folder, a pipe, a device, an I/O
// error, a size far beyond any real list) gives nullopt: writing over it
// would throw away the favourites it holds.
std::optional<QStringList> readFavoritesFile(const QString &path);

// Replaces the file atomically with the names, in the given order. Returns
// false with a reason, leaving any old file whole, when it cannot be written,
// for example because the Lists folder is missing or the disk is full.
bool writeFavoritesFile(const QString &path, const QStringList &names,
                        QString *errorString = nullptr);

// Saves this run's changes to the favourites without undoing another copy's:
// under the lock that copies of the program take beside the file, reads the
// file again and writes what mergeFavoriteChanges makes of it, of the names
// this run loaded and of those it holds now. Returns false with a reason,
// writing nothing, when the lock cannot be had, the file cannot be read, or
// the write fails.
bool saveFavoriteChanges(const QString &path, const QStringList &loaded, const QStringList &current,
                         QString *errorString = nullptr);

} // namespace favoritesFile

} // namespace Typeloom
