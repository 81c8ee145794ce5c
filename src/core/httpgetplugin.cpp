// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/httpgetplugin.h"

#include "core/httpget.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace Typeloom::httpGetPlugin {

QString fileFor(const QString &applicationDir) {
    const QString buildTree = QStringLiteral(TYPELOOM_REAL_BINARY_DIR);
    const QString folder = QDir::cleanPath(applicationDir);
    if (folder == buildTree || folder.startsWith(buildTree + QLatin1Char('/')))
        return QStringLiteral(TYPELOOM_PLUGIN_BUILD_DIR "/" TYPELOOM_HTTP_PLUGIN_FILE_NAME);
    return QDir::cleanPath(folder + QStringLiteral("/" TYPELOOM_PLUGIN_DIR_FROM_BINDIR
                                                   "/" TYPELOOM_HTTP_PLUGIN_FILE_NAME));
}

Loaded load() {
    static HttpGet *kept = nullptr;
    if (kept)
        return {kept, {}};
    Loaded loaded = loadFrom(fileFor(QCoreApplication::applicationDirPath()));
    kept = loaded.get;
    return loaded;
}

Loaded loadFrom(const QString &file) {
    QPluginLoader loader(file);
    QObject *instance = loader.instance();
    auto *get = qobject_cast<HttpGet *>(instance);
    if (get)
        return {get, {}};
    const QString why =
        instance
            ? QCoreApplication::translate("HttpGetPlugin", "It is a plug-in for something else.")
            : loader.errorString();
    return {nullptr,
            QCoreApplication::translate(
                "HttpGetPlugin", "Web addresses cannot be read, as the network plug-in %1 could "
                                 "not be loaded: %2")
                .arg(QDir::toNativeSeparators(file), why)};
}

} // namespace Typeloom::httpGetPlugin
