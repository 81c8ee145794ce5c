#include "storage/favoritesfile.h"

#include "storage/atomicfile.h"
#include "storage/favoritesformat.h"
#include "storage/paths.h"

#include <QFileInfo>

namespace favoritesFile {

QString favoritesFilePath(const QString &storagePath) {
    return joinPath(joinPath(storagePath, QStringLiteral("Lists")),
                    QStringLiteral("favorites.lst"));
}

bool FileExists(const QString &path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}

QStringList readFavoritesFile(const QString &path) {
    const std::optional<QByteArray> bytes = readWholeFile(path);
    return bytes ? parseFavoritesText(*bytes) : QStringList();
}

bool writeFavoritesFile(const QString &path, const QStringList &names) {
    return writeFileAtomically(path, favoritesFileBytes(names));
}

} // namespace favoritesFile
