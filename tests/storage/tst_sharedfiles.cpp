// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Copies of the program that share one storage folder: each save applies only
// its own changes to what the files hold, under a lock that a killed copy
// cannot leave blocking. The copies are real processes: this test program
// started again in the part of a copy.

#include "core/filelock.h"
#include "storage/favoritesfile.h"
#include "storage/lockholder.h"
#include "storage/modsect.h"
#include "storage/testfiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

using namespace Typeloom;

namespace {

const char *const kCopyArgument = "--save-as-a-copy";
constexpr int kCopies = 4;
constexpr int kRounds = 15;

QString favoritesPath(const QString &folder) {
    return favoritesFile::favoritesFilePath(folder);
}

QString settingsPath(const QString &folder) {
    return QDir(folder).filePath(u"Settings.ini"_s);
}

QString favoriteOf(int copy, int round) {
    return u"Copy %1 Font %2"_s.arg(copy).arg(round, 2, 10, QChar(u'0'));
}

// A copy that loaded no favourites and adds one of its own each round, and
// sets a settings key of its own each round. Exits 1 at the first failed save.
int saveAsACopy(const QString &folder, int copy) {
    for (int round = 0; round < kRounds; ++round) {
        if (!favoritesFile::saveFavoriteChanges(favoritesPath(folder), {},
                                                {favoriteOf(copy, round)}))
            return 1;
        if (!modSect::WriteIniValue(u"Copies"_s, u"Copy%1"_s.arg(copy), QString::number(round),
                                    settingsPath(folder)))
            return 1;
    }
    return 0;
}

} // namespace

class TestSharedFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void copiesSavingAtOnceKeepEachOthersChanges();
    void lockLeftBehindIsTakenOver_data();
    void lockLeftBehindIsTakenOver();

private:
    QProcess *startCopy(const QStringList &arguments);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::vector<std::unique_ptr<QProcess>> m_copies;
};

void TestSharedFiles::init() {
    m_copies.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkdir(u"Lists"_s));
}

QProcess *TestSharedFiles::startCopy(const QStringList &arguments) {
    auto &copy = m_copies.emplace_back(std::make_unique<QProcess>());
    copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy->start(QCoreApplication::applicationFilePath(), arguments);
    return copy.get();
}

void TestSharedFiles::copiesSavingAtOnceKeepEachOthersChanges() {
    // Favourites saved by a copy that is not running now stay too.
    QVERIFY(favoritesFile::writeFavoritesFile(favoritesPath(m_dir->path()), {u"Earlier"_s}));
    for (int copy = 0; copy < kCopies; ++copy)
        startCopy({QString::fromLatin1(kCopyArgument), m_dir->path(), QString::number(copy)});
    for (const auto &copy : m_copies) {
        QVERIFY(copy->waitForFinished(240000));
        QCOMPARE(copy->exitStatus(), QProcess::NormalExit);
        QCOMPARE(copy->exitCode(), 0);
    }

    QStringList expected{u"Earlier"_s};
    for (int copy = 0; copy < kCopies; ++copy)
        for (int round = 0; round < kRounds; ++round)
            expected.append(favoriteOf(copy, round));
    expected.sort(Qt::CaseInsensitive);
    QCOMPARE(favoritesFile::readFavoritesFile(favoritesPath(m_dir->path())),
             std::optional<QStringList>(expected));
    for (int copy = 0; copy < kCopies; ++copy)
        QCOMPARE(modSect::ReadIniValue(u"Copies"_s, u"Copy%1"_s.arg(copy), u"none"_s,
                                       settingsPath(m_dir->path())),
                 QString::number(kRounds - 1));
}

void TestSharedFiles::lockLeftBehindIsTakenOver_data() {
    QTest::addColumn<bool>("killed"); // else a lock file that names no one
    QTest::newRow("lock of a killed copy") << true;
    // A copy killed between making the lock file and writing its process id
    // into it.
    QTest::newRow("empty lock file") << false;
}

void TestSharedFiles::lockLeftBehindIsTakenOver() {
    QFETCH(bool, killed);

    const QString favorites = favoritesPath(m_dir->path());
    const QString settings = settingsPath(m_dir->path());
    if (killed) {
        QProcess *holder =
            startCopy({QString::fromLatin1(lockHolder::kHoldLocksArgument), m_dir->path()});
        QVERIFY(holder->waitForReadyRead(120000));
        QCOMPARE(holder->readAll(), QByteArray("locked\n"));
        holder->kill();
        QVERIFY(holder->waitForFinished(120000));
    } else {
        QVERIFY(testFiles::writeBytes(favorites + u".lock"_s, {}));
        QVERIFY(testFiles::writeBytes(settings + u".lock"_s, {}));
    }
    QVERIFY(QFileInfo::exists(favorites + u".lock"_s));
    QVERIFY(QFileInfo::exists(settings + u".lock"_s));

    QString error;
    QVERIFY2(favoritesFile::saveFavoriteChanges(favorites, {}, {u"Mine"_s}, &error),
             qPrintable(error));
    QVERIFY2(modSect::WriteIniValue(u"Settings"_s, u"vscVS"_s, u"20"_s, settings, &error),
             qPrintable(error));
    QCOMPARE(favoritesFile::readFavoritesFile(favorites),
             std::optional<QStringList>(QStringList{u"Mine"_s}));
    QCOMPARE(modSect::ReadIniValue(u"Settings"_s, u"vscVS"_s, u"14"_s, settings), u"20"_s);
    QVERIFY(!QFileInfo::exists(favorites + u".lock"_s));
    QVERIFY(!QFileInfo::exists(settings + u".lock"_s));
}

int main(int argc, char **argv) {
    if (argc == 4 && std::strcmp(argv[1], kCopyArgument) == 0)
        return saveAsACopy(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    if (argc == 3 && std::strcmp(argv[1], lockHolder::kHoldLocksArgument) == 0)
        return lockHolder::holdTheLocks(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestSharedFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharedfiles.moc"
