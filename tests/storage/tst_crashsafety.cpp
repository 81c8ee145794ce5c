// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Kills a process many times while it rewrites the settings and favourites
// files, and checks that each file is always whole: the old content or the new.

#include "core/favoritesformat.h"
#include "core/inidocument.h"
#include "storage/favoritesfile.h"
#include "storage/modsect.h"
#include "storage/testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace Typeloom;

namespace {

const char *const kWriterArgument = "--rewrite-files-forever";

QStringList fontNames(const QString &prefix, int count) {
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("%1 Family %2 Condensed Bold Italic")
                         .arg(prefix)
                         .arg(i, 5, 10, QChar(u'0')));
    return names;
}

// Two contents of different sizes, so a torn or half-written file could not
// pass for either. The lists are built once: the writer takes them every round.
const QStringList &favoriteNamesA() {
    static const QStringList names = fontNames(QStringLiteral("Alpha"), 3000);
    return names;
}
const QStringList &favoriteNamesB() {
    static const QStringList names = fontNames(QStringLiteral("Beta"), 2000);
    return names;
}
constexpr int kValueA = 14;
constexpr int kValueB = 80;

QByteArray initialSettings() {
    QByteArray bytes = "[Window Position]\r\nLeft=10\r\n[Printer]\r\n";
    for (int i = 0; i < 4000; ++i)
        bytes += "Entry" + QByteArray::number(i) + "=some remembered printer setting\r\n";
    return bytes + "[Settings]\r\nvscVS=" + QByteArray::number(kValueA) + "\r\nhscF=8\r\n";
}

QByteArray settingsWith(int value) {
    IniDocument document = IniDocument::fromBytes(initialSettings());
    document.setValue(QStringLiteral("Settings"), QStringLiteral("vscVS"), QString::number(value));
    return document.toBytes();
}

// The child: alternates both files between their two contents until killed,
// reporting each finished round on its output.
int rewriteForever(const QString &folder) {
    const QString favorites = favoritesFile::favoritesFilePath(folder);
    const QString settings = QDir(folder).filePath(QStringLiteral("Settings.ini"));
    for (quint64 round = 0;; ++round) {
        const bool odd = round % 2;
        favoritesFile::writeFavoritesFile(favorites, odd ? favoriteNamesB() : favoriteNamesA());
        modSect::WriteIniValue(QStringLiteral("Settings"), QStringLiteral("vscVS"),
                               QString::number(odd ? kValueB : kValueA), settings);
        std::fputs("round\n", stdout);
        std::fflush(stdout);
    }
}

// Waits for the writer to finish a round and returns how long the next one
// took, so that kills can be spread over whole rounds whatever the disk's
// speed.
qint64 roundMicroseconds(QProcess &writer) {
    if (!writer.waitForReadyRead(10000))
        return -1;
    writer.readAll();
    QElapsedTimer timer;
    timer.start();
    if (!writer.waitForReadyRead(10000))
        return -1;
    writer.readAll();
    return qMax<qint64>(timer.nsecsElapsed() / 1000, 100);
}

} // namespace

class TestCrashSafety : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killedWriterLeavesWholeFiles();
};

void TestCrashSafety::killedWriterLeavesWholeFiles() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Lists")));
    const QString favorites = favoritesFile::favoritesFilePath(dir.path());
    const QString settings = dir.filePath(QStringLiteral("Settings.ini"));
    QVERIFY(favoritesFile::writeFavoritesFile(favorites, favoriteNamesA()));
    QVERIFY(testFiles::writeBytes(settings, initialSettings()));

    const QByteArray favoritesA = favoritesFileBytes(favoriteNamesA());
    const QByteArray favoritesB = favoritesFileBytes(favoriteNamesB());
    const QByteArray settingsA = settingsWith(kValueA);
    const QByteArray settingsB = settingsWith(kValueB);
    QCOMPARE(settingsA, initialSettings());

    constexpr int kKills = 50;
    int favoritesSeenB = 0;
    int settingsSeenB = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(),
                     {QString::fromLatin1(kWriterArgument), dir.path()});
        QVERIFY(writer.waitForStarted());
        const qint64 round = roundMicroseconds(writer);
        QVERIFY2(round > 0, "the writer does not finish its rounds");
        QThread::usleep(QRandomGenerator::global()->bounded(2 * round));
        writer.kill();
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        const QByteArray favoritesNow = testFiles::readBytes(favorites);
        const QByteArray settingsNow = testFiles::readBytes(settings);
        QVERIFY2(favoritesNow == favoritesA || favoritesNow == favoritesB,
                 qPrintable(QStringLiteral("torn favourites file after kill %1, %2 bytes")
                                .arg(kill)
                                .arg(favoritesNow.size())));
        QVERIFY2(settingsNow == settingsA || settingsNow == settingsB,
                 qPrintable(QStringLiteral("torn settings file after kill %1, %2 bytes")
                                .arg(kill)
                                .arg(settingsNow.size())));
        favoritesSeenB += favoritesNow == favoritesB;
        settingsSeenB += settingsNow == settingsB;
    }
    // Both contents turn up, so the kills did land among the writes.
    QVERIFY(favoritesSeenB > 0 && favoritesSeenB < kKills);
    QVERIFY(settingsSeenB > 0 && settingsSeenB < kKills);
    // A kill between naming the finished temporary file and renaming it over
    // the old one can leave that temporary behind; nothing else may appear.
    const auto onlyFileAndTemporaries = [](const QString &folder, const QString &name) {
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        return files.contains(name) &&
               std::all_of(files.cbegin(), files.cend(), [&name](const QString &file) {
                   return file == name || file.startsWith(name + QLatin1Char('.'));
               });
    };
    QVERIFY(onlyFileAndTemporaries(dir.path(), QStringLiteral("Settings.ini")));
    QVERIFY(onlyFileAndTemporaries(dir.filePath(QStringLiteral("Lists")),
                                   QStringLiteral("favorites.lst")));
}

int main(int argc, char **argv) {
    if (argc == 3 && std::strcmp(argv[1], kWriterArgument) == 0)
        return rewriteForever(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestCrashSafety test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashsafety.moc"
