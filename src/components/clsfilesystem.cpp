// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/clsfilesystem.h"

#include <QDir>
#include <QFileInfo>

namespace Typeloom {

bool clsFileSystem::PathExists(const QString &path) const {
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool clsFileSystem::CreateFolder(const QString &path) {
    return !path.isEmpty() && QDir().mkpath(path);
}

} // namespace Typeloom
