// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/modhome.h"

#include "components/clsfilesystem.h"
#include "components/clsregistry.h"
#include "components/clsspecialfolders.h"
#include "components/componentfactory.h"
#include "core/globals.h"
#include "core/paths.h"
#include "core/version.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Typeloom {

namespace {

constexpr auto kCompanyName = QLatin1StringView(version::kCompanyName);

QString storageFolder(const QString &programFolder) {
    QString storage = withoutTrailingSlash(programFolder);
    if (const auto folders = ComponentFactory::instance().create<clsSpecialFolders>()) {
        qint32 appData = clsSpecialFolders::kAppData;
        const QString dataFolder = folders->GetSpecialFolder(appData);
        storage = joinPath(joinPath(dataFolder, QString(kCompanyName)), globals::sExeName);
    }
    return storage;
}

void ensureListsFolder(const QString &storagePath) {
    const auto fileSystem = ComponentFactory::instance().create<clsFileSystem>();
    if (!fileSystem)
        return;
    // Creating Lists with its parents is what brings the storage folder
    // itself into being on a first run.
    const QString lists = joinPath(storagePath, QStringLiteral("Lists"));
    if (!fileSystem->PathExists(lists))
        fileSystem->CreateFolder(lists);
}

void recordPaths(const QString &programFolder, const QString &executableFileName,
                 const QString &storagePath) {
    const auto registry = ComponentFactory::instance().create<clsRegistry>();
    if (!registry)
        return;
    registry->SetBaseKey(QStringLiteral("Software\\") + kCompanyName + u'\\' + globals::sExeName);

    qint32 type = clsRegistry::kStringValue;
    qint32 root = clsRegistry::kHkeyCurrentUser;
    const QString programKey = QStringLiteral("\\Paths\\Program");
    const QString startPath = QStringLiteral("Start_Path");
    registry->WriteValue(type, startPath, programFolder, programKey, root);
    registry->WriteValue(type, QStringLiteral("Start_Run"),
                         joinPath(programFolder, executableFileName), programKey, root);
    registry->WriteValue(type, startPath, storagePath, QStringLiteral("\\Paths\\Storage"), root);
}

} // namespace

namespace modHome {

void SetStoragePaths() {
    SetStoragePaths(QCoreApplication::applicationDirPath(),
                    QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void SetStoragePaths(const QString &programFolder, const QString &executableFileName) {
    globals::sStoragePath = storageFolder(programFolder);
    ensureListsFolder(globals::sStoragePath);
    recordPaths(programFolder, executableFileName, globals::sStoragePath);
    globals::sSettingsFile = joinPath(globals::sStoragePath, QStringLiteral("Settings.ini"));
}

} // namespace modHome

} // namespace Typeloom
