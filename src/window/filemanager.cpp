// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/filemanager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace Typeloom {

namespace {

constexpr QLatin1StringView kService("org.freedesktop.FileManager1");
constexpr QLatin1StringView kPath("/org/freedesktop/FileManager1");
constexpr QLatin1StringView kInterface("org.freedesktop.FileManager1");
constexpr QLatin1StringView kShowItems("ShowItems");

} // namespace

DesktopFileManager::DesktopFileManager(QObject *parent)
    : QObject(parent) {}

void DesktopFileManager::showFile(const QString &path) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openFolderOf(path);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, kShowItems);
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    // Asked without waiting: a file manager that is slow to start must not
    // hold up the window.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [path](QDBusPendingCallWatcher *finished) {
                if (finished->isError())
                    openFolderOf(path);
                finished->deleteLater();
            });
}

void DesktopFileManager::openFolderOf(const QString &path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

} // namespace Typeloom
