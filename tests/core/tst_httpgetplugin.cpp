// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/httpget.h"
#include "core/httpgetplugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace Typeloom;
using namespace std::chrono_literals;

// The network plug-in: which file a program loads, and what the user is told
// when it cannot be loaded.
class TestHttpGetPlugin : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachProgramLoadsItsOwnPlugin_data();
    void eachProgramLoadsItsOwnPlugin();
    void failureIsASentenceForTheUser_data();
    void failureIsASentenceForTheUser();
    void pluginReadsAnAddressLater();
};

namespace {

QString pluginFileName() {
    return QFileInfo(QStringLiteral(TYPELOOM_HTTP_PLUGIN_PATH)).fileName();
}

} // namespace

void TestHttpGetPlugin::eachProgramLoadsItsOwnPlugin_data() {
    QTest::addColumn<QString>("applicationDir");
    QTest::addColumn<QString>("plugin");

    const QString build = QFileInfo(QStringLiteral(TYPELOOM_HTTP_PLUGIN_PATH))
                              .canonicalPath()
                              .section(QLatin1Char('/'), 0, -2);
    const QString builtPlugin =
        QFileInfo(QStringLiteral(TYPELOOM_HTTP_PLUGIN_PATH)).canonicalFilePath();
    const QString installed =
        QStringLiteral("/" TYPELOOM_PLUGIN_INSTALL_DIR "/") + pluginFileName();
    QTest::newRow("this test") << QCoreApplication::applicationDirPath() << builtPlugin;
    QTest::newRow("the build tree's top") << build << builtPlugin;
    QTest::newRow("installed in /usr") << "/usr/bin"
                                       << "/usr" + installed;
    QTest::newRow("installed in a staging folder") << "/tmp/stage/opt/bin"
                                                   << "/tmp/stage/opt" + installed;
    // A folder beside the build tree whose name merely begins with its name.
    QTest::newRow("next to the build tree") << build + "-copy/bin" << build + "-copy" + installed;
}

void TestHttpGetPlugin::eachProgramLoadsItsOwnPlugin() {
    QFETCH(QString, applicationDir);
    QFETCH(QString, plugin);
    QCOMPARE(httpGetPlugin::fileFor(applicationDir), plugin);
}

void TestHttpGetPlugin::failureIsASentenceForTheUser_data() {
    QTest::addColumn<QString>("contents"); // empty: no file at all
    QTest::addColumn<QString>("qtPlugin"); // a plug-in of Qt's own to copy instead
    QTest::addColumn<QString>("why");

    QTest::newRow("missing") << QString() << QString() << "not found";
    QTest::newRow("not a plug-in")
        << "not a shared library" << QString() << "not a valid ELF object";
    QTest::newRow("a plug-in for something else")
        << QString() << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqminimal.so"
        << "It is a plug-in for something else.";
}

void TestHttpGetPlugin::failureIsASentenceForTheUser() {
    QFETCH(QString, contents);
    QFETCH(QString, qtPlugin);
    QFETCH(QString, why);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(pluginFileName());
    if (!contents.isEmpty()) {
        QFile bytes(file);
        QVERIFY(bytes.open(QIODevice::WriteOnly));
        bytes.write(contents.toUtf8());
    }
    if (!qtPlugin.isEmpty())
        QVERIFY2(QFile::copy(qtPlugin, file), qPrintable(qtPlugin));

    const httpGetPlugin::Loaded loaded = httpGetPlugin::loadFrom(file);
    QCOMPARE(loaded.get, nullptr);
    QVERIFY2(loaded.error.startsWith("Web addresses cannot be read, as the network plug-in " +
                                     file + " could not be loaded: "),
             qPrintable(loaded.error));
    QVERIFY2(loaded.error.contains(why, Qt::CaseInsensitive), qPrintable(loaded.error));
}

// The build's own plug-in, as this test loads it: kept once loaded, and
// answering a GET from the event loop, never from within the call.
void TestHttpGetPlugin::pluginReadsAnAddressLater() {
    const httpGetPlugin::Loaded loaded = httpGetPlugin::load();
    QVERIFY2(loaded.get, qPrintable(loaded.error));
    QCOMPARE(httpGetPlugin::load().get, loaded.get);

    // Nothing listens on the discard port of this machine's own address.
    QUrl url;
    url.setScheme("http");
    url.setHost("127.0.0.1");
    url.setPort(9);
    std::optional<HttpGetAnswer> answer;
    QObject owner;
    loaded.get->get(
        {url, 10s, 30s, 1024}, [&answer](const HttpGetAnswer &given) { answer = given; }, &owner);
    QVERIFY(!answer);
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 30000);
    QCOMPARE(answer->failure, HttpGetAnswer::Failure::Error);
    QVERIFY(!answer->errorText.isEmpty());
}

QTEST_GUILESS_MAIN(TestHttpGetPlugin)
#include "tst_httpgetplugin.moc"
