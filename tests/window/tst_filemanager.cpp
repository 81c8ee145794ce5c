// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/desktopsession.h"
#include "window/filemanager.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDesktopServices>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Typeloom;

namespace {

constexpr QLatin1StringView kService("org.freedesktop.FileManager1");
constexpr QLatin1StringView kPath("/org/freedesktop/FileManager1");

} // namespace

// A file manager on the test's own session bus, as the desktop's own answers
// ShowItems; told to, it answers with an error instead.
class FileManagerService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    bool failing = false;
    QList<QStringList> calls;

public Q_SLOTS:
    Q_SCRIPTABLE void ShowItems(const QStringList &uris, const QString &startupId) {
        Q_UNUSED(startupId)
        calls.append(uris);
        if (failing)
            sendErrorReply(QDBusError::Failed, QStringLiteral("no window"));
    }
};

// Catches what the desktop would open as a plain URL.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

class TestFileManager : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void showsTheFileThroughTheFileManager();
    void opensTheFolderWhenTheFileManagerFails_data();
    void opensTheFolderWhenTheFileManagerFails();

private:
    DesktopSession m_session;
    FileManagerService m_service;
    UrlCatcher m_urls;
    QString m_file;
    QTemporaryDir m_folder;
};

void TestFileManager::initTestCase() {
    QVERIFY2(m_session.startSessionBus(), qPrintable(m_session.errorString()));
    // Before the first use of the session bus in this process.
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            m_session.environment().value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")).toUtf8());
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_urls, "open");
    m_file = m_folder.filePath(QStringLiteral("Alpha Regular.ttf"));
}

void TestFileManager::cleanupTestCase() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TestFileManager::cleanup() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(kService);
    bus.unregisterObject(kPath);
    m_service.calls.clear();
    m_service.failing = false;
    m_urls.opened.clear();
}

void TestFileManager::showsTheFileThroughTheFileManager() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(bus.registerObject(kPath, &m_service, QDBusConnection::ExportScriptableSlots));
    QVERIFY(bus.registerService(kService));
    DesktopFileManager manager;
    manager.showFile(m_file);
    QTRY_COMPARE(m_service.calls.size(), 1);
    QCOMPARE(m_service.calls.first(), QStringList{QUrl::fromLocalFile(m_file).toString()});
    // The folder is not opened besides, once the reply is in. (A wait can
    // only miss a late fallback here, never fail a sound one.)
    QTest::qWait(200);
    QVERIFY(m_urls.opened.isEmpty());
}

void TestFileManager::opensTheFolderWhenTheFileManagerFails_data() {
    QTest::addColumn<bool>("serviceThere");
    QTest::newRow("an error reply") << true;
    QTest::newRow("no file manager on the bus") << false;
}

void TestFileManager::opensTheFolderWhenTheFileManagerFails() {
    QFETCH(bool, serviceThere);
    QDBusConnection bus = QDBusConnection::sessionBus();
    m_service.failing = true;
    if (serviceThere) {
        QVERIFY(bus.registerObject(kPath, &m_service, QDBusConnection::ExportScriptableSlots));
        QVERIFY(bus.registerService(kService));
    }
    DesktopFileManager manager;
    manager.showFile(m_file);
    QTRY_COMPARE(m_urls.opened.size(), 1);
    QCOMPARE(m_urls.opened.first(), QUrl::fromLocalFile(m_folder.path()));
    QCOMPARE(m_service.calls.size(), serviceThere ? 1 : 0);
}

QTEST_MAIN(TestFileManager)
#include "tst_filemanager.moc"
