#include "storage/favoritesfile.h"

#include "core/atomicfile.h"
#include "core/favoritesformat.h"
#include "core/paths.h"

#include <QFileInfo>

namespace favoritesFile {

QString favoritesFilePath(const QString &storagePath) {
    return joinPath(joinPath(storagePath, QStringLiteral("Lists")),
                    QStringLiteral("favorites.lst"));
}

bool FileExists(const QString &path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}

std::optional<QStringList> readFavoritesFile(const QString &path) {
    if (!FileExists(path))
        return QStringList();
    const std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return parseFavoritesText(*bytes);
}

bool writeFavoritesFile(const QString &path, const QStringList &names) {
    return writeFileAtomically(path, favoritesFileBytes(names));
}

} // namespace favoritesFile
