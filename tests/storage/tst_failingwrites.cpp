// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves that run out of room, on a full disk or under a file size limit, must
// fail and leave the old files whole. The disk is a small tmpfs that the test
// mounts in a mount namespace of its own, so nothing of it outlives the test;
// the file size limit needs no privileges at all.

#include "core/favoritesformat.h"
#include "storage/favoritesfile.h"
#include "storage/modsect.h"
#include "storage/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;

using namespace Typeloom;

namespace {

enum class Room { FullDisk, FileSizeLimit };

constexpr qint64 kPage = 4096;
// Set by main() when the test could make a mount namespace of its own.
bool g_canMount = false;

QStringList fontNames(int count) {
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(u"Font %1"_s.arg(i, 3, 10, QChar(u'0')));
    return names;
}

// A settings file with a foreign section, of a few dozen bytes or, padded
// with the foreign section's entries, of some 8,000.
QByteArray settingsText(bool large) {
    QByteArray text = "[Window Position]\r\nLeft=10\r\n";
    for (int i = 0; large && i < 250; ++i)
        text += "Entry" + QByteArray::number(i) + "=remembered value\r\n";
    return text + "[Settings]\r\nvscVS=14\r\n";
}

// Fills the disk that holds folder but for `room` bytes.
bool fillDisk(const QString &folder, qint64 room) {
    QFile filler(QDir(folder).filePath(u"filler"_s));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray page(kPage, 'x');
    while (filler.write(page) == kPage) {
    }
    return filler.resize(qMax<qint64>(0, filler.size() - room));
}

// A file size limit for this process while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        const rlimit limit{rlim_t(bytes), m_old.rlim_max};
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_old); }
    bool isSet() const { return m_set; }

private:
    rlimit m_old{};
    bool m_set = false;
};

} // namespace

Q_DECLARE_METATYPE(Room)

class TestFailingWrites : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void saveWithoutRoomKeepsOldFile_data();
    void saveWithoutRoomKeepsOldFile();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    bool m_mounted = false;
};

void TestFailingWrites::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFailingWrites::cleanup() {
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir->path()).constData(), MNT_DETACH);
    m_mounted = false;
    m_dir.reset();
}

void TestFailingWrites::saveWithoutRoomKeepsOldFile_data() {
    QTest::addColumn<Room>("kind");
    QTest::addColumn<bool>("settings"); // else the favourites
    QTest::addColumn<bool>("large");    // some 8,000 bytes, else a few dozen
    QTest::addColumn<qint64>("room");

    const QList<std::pair<Room, QString>> kinds = {{Room::FullDisk, u"full disk"_s},
                                                   {Room::FileSizeLimit, u"size limit"_s}};
    for (const auto &[kind, name] : kinds) {
        const QByteArray kindName = name.toUtf8();
        QTest::addRow("%s: favourites, no room", kindName.constData())
            << kind << false << false << 0LL;
        QTest::addRow("%s: 800 favourites, one page of room", kindName.constData())
            << kind << false << true << kPage;
        QTest::addRow("%s: settings, no room", kindName.constData())
            << kind << true << false << 0LL;
        QTest::addRow("%s: large settings, one page of room", kindName.constData())
            << kind << true << true << kPage;
    }
}

void TestFailingWrites::saveWithoutRoomKeepsOldFile() {
    QFETCH(Room, kind);
    QFETCH(bool, settings);
    QFETCH(bool, large);
    QFETCH(qint64, room);

    const QString folder = m_dir->path();
    if (kind == Room::FullDisk) {
        if (!g_canMount)
            QSKIP("mounting a tmpfs needs root");
        const QByteArray options = "size=" + QByteArray::number(64 * kPage);
        m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                            options.constData()) == 0;
        QVERIFY2(m_mounted, "mounting a tmpfs failed");
    }
    const QString file = QDir(folder).filePath(settings ? u"Settings.ini"_s : u"favorites.lst"_s);
    const QStringList names = fontNames(large ? 800 : 3);
    const QByteArray old = settings ? settingsText(large) : favoritesFileBytes(names);
    QVERIFY(testFiles::writeBytes(file, old));
    if (kind == Room::FullDisk)
        QVERIFY(fillDisk(folder, room));

    bool saved = true;
    QString reason;
    {
        std::optional<FileSizeLimit> limit;
        if (kind == Room::FileSizeLimit) {
            limit.emplace(room);
            QVERIFY(limit->isSet());
        }
        // Both as the way out saves them: under the lock beside the file.
        saved = settings ? modSect::WriteIniValue(u"Settings"_s, u"vscVS"_s, u"30"_s, file, &reason)
                         : favoritesFile::saveFavoriteChanges(
                               file, names, names + QStringList{u"New"_s}, &reason);
    }
    QVERIFY(!saved);
    // The reason is the disk's, whether the lock file or the file itself
    // found no room.
    QCOMPARE(reason, qt_error_string(kind == Room::FullDisk ? ENOSPC : EFBIG));
    QCOMPARE(testFiles::readBytes(file), old);
    // Nothing half written is left beside the file.
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left.filter(QFileInfo(file).fileName() + u'.'), QStringList());
}

int main(int argc, char **argv) {
    // A write past the size limit fails with EFBIG instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    // Mounts made from here on are this process's own and vanish with it.
    g_canMount = ::unshare(CLONE_NEWNS) == 0 &&
                 ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    QCoreApplication app(argc, argv);
    TestFailingWrites test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_failingwrites.moc"
