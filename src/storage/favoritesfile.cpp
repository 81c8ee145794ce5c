// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/favoritesfile.h"

#include "components/clsfilesystem.h"
#include "core/atomicfile.h"
#include "core/favoritesformat.h"
#include "core/filelock.h"
#include "core/paths.h"

#include <QCoreApplication>

namespace Typeloom {

namespace favoritesFile {

QString favoritesFilePath(const QString &storagePath) {
    return joinPath(joinPath(storagePath, QStringLiteral("Lists")),
                    QStringLiteral("favorites.lst"));
}

std::optional<QStringList> readFavoritesFile(const QString &path) {
    // The file system's own question, asked of the class directly: the
    // favourites are read whether or not the component is installed.
    if (!clsFileSystem().PathExists(path))
        return QStringList();
    const std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return favoriteNamesInText(*bytes);
}

bool writeFavoritesFile(const QString &path, const QStringList &names, QString *errorString) {
    return writeFileAtomically(path, favoritesFileBytes(names), errorString);
}

bool saveFavoriteChanges(const QString &path, const QStringList &loaded, const QStringList &current,
                         QString *errorString) {
    const std::unique_ptr<QLockFile> lock = lockForUpdate(path, errorString);
    if (!lock)
        return false;
    const std::optional<QStringList> onDisk = readFavoritesFile(path);
    if (!onDisk) {
        if (errorString)
            *errorString = QCoreApplication::translate("FavoritesFile", "the file cannot be read");
        return false;
    }
    return writeFavoritesFile(path, mergeFavoriteChanges(*onDisk, loaded, current), errorString);
}

} // namespace favoritesFile

} // namespace Typeloom
