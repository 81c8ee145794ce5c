#include "components/clsspecialfolders.h"

#include "core/paths.h"

#include <QDir>

QString clsSpecialFolders::GetSpecialFolder(qint32 &folder) const {
    if (folder != kAppData)
        return {};
    // The XDG base directory rules say a relative value is to be ignored.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(dataHome))
        return withoutTrailingSlash(QDir::cleanPath(dataHome));
    return joinPath(QDir::homePath(), QStringLiteral(".local/share"));
}
