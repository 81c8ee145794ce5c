#include "core/inifile.h"

#include "core/atomicfile.h"

#include <QFileInfo>

std::optional<IniDocument> loadIniFile(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return IniDocument();
    const std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return IniDocument::fromBytes(*bytes);
}

bool saveIniFile(const QString &path, const IniDocument &document) {
    return writeFileAtomically(path, document.toBytes());
}
