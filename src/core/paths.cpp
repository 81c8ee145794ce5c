// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/paths.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

namespace Typeloom {

namespace {

QString xdgFolder(const char *variable, const QString &belowHome) {
    const QString value = qEnvironmentVariable(variable);
    if (QDir::isAbsolutePath(value))
        return withoutTrailingSlash(QDir::cleanPath(value));
    return joinPath(homeFolder(), belowHome);
}

} // namespace

QString joinPath(const QString &folder, const QString &name) {
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

QString withoutTrailingSlash(const QString &folder) {
    QString path = folder;
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

QString homeFolder() {
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        return withoutTrailingSlash(home);
    // A session started without HOME (a service, "env -i") still belongs to
    // an account with a home of its own.
    if (const passwd *account = ::getpwuid(::getuid());
        account && account->pw_dir && *account->pw_dir)
        return withoutTrailingSlash(QFile::decodeName(account->pw_dir));
    return QDir::rootPath();
}

QString dataHome() {
    return xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString configHome() {
    return xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString cacheHome() {
    return xdgFolder("XDG_CACHE_HOME", QStringLiteral(".cache"));
}

} // namespace Typeloom
