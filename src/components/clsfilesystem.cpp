#include "components/clsfilesystem.h"

#include <QDir>
#include <QFileInfo>

bool clsFileSystem::PathExists(const QString &path) const {
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool clsFileSystem::CreateFolder(const QString &path) {
    return !path.isEmpty() && QDir().mkpath(path);
}
