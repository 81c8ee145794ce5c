// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/guardedfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Typeloom;

class TestGuardedFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensOnlyRegularFilesOfSaneSize_data();
    void opensOnlyRegularFilesOfSaneSize();
    void readsPartsAndTheWhole();
    void stampChangesWithTheBytes();
    void writableTargets_data();
    void writableTargets();
};

namespace {

// What each case's path names, made in a fresh folder.
enum class Kind { Regular, Empty, LinkToRegular, Missing, Fifo, Folder, DevZero, Huge };

QString make(const QTemporaryDir &dir, Kind kind) {
    const QString path = dir.filePath(QStringLiteral("f"));
    switch (kind) {
    case Kind::Regular:
    case Kind::Empty: {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(kind == Kind::Regular ? QByteArray("font bytes") : QByteArray());
        return path;
    }
    case Kind::LinkToRegular: {
        const QString target = make(dir, Kind::Regular);
        const QString link = dir.filePath(QStringLiteral("link"));
        return QFile::link(target, link) ? link : QString();
    }
    case Kind::Missing:
        return path;
    case Kind::Fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
    case Kind::Folder:
        return dir.path();
    case Kind::DevZero:
        return QStringLiteral("/dev/zero");
    case Kind::Huge: {
        // Sparse: takes no room on the disk, but reports its full size.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(kMaxReadableFileSize + 1))
            return {};
        return path;
    }
    }
    return {};
}

} // namespace

void TestGuardedFile::opensOnlyRegularFilesOfSaneSize_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("opens");
    QTest::newRow("regular file") << Kind::Regular << true;
    QTest::newRow("empty file") << Kind::Empty << true;
    QTest::newRow("link to a regular file") << Kind::LinkToRegular << true;
    QTest::newRow("missing") << Kind::Missing << false;
    QTest::newRow("FIFO with no writer") << Kind::Fifo << false;
    QTest::newRow("folder") << Kind::Folder << false;
    QTest::newRow("/dev/zero") << Kind::DevZero << false;
    QTest::newRow("over the size limit") << Kind::Huge << false;
}

void TestGuardedFile::opensOnlyRegularFilesOfSaneSize() {
    QFETCH(Kind, kind);
    QFETCH(bool, opens);
    QTemporaryDir dir;
    const QString path = make(dir, kind);
    QVERIFY(!path.isEmpty());

    // A FIFO would block an ordinary open for good; this returns at once.
    const GuardedFile file(path);
    QCOMPARE(file.isOpen(), opens);
    QCOMPARE(file.errorString().isEmpty(), opens);
    QString reason;
    QCOMPARE(isOpenableFile(path, &reason), opens);
    QCOMPARE(reason.isEmpty(), opens);
    if (!opens)
        QVERIFY(!file.readAll());
}

void TestGuardedFile::readsPartsAndTheWhole() {
    QTemporaryDir dir;
    const GuardedFile file(make(dir, Kind::Regular));
    QVERIFY(file.isOpen());
    QCOMPARE(file.size(), 10);
    QCOMPARE(file.readAll().value_or("?"), QByteArray("font bytes"));
    QCOMPARE(file.readAt(5, 3).value_or("?"), QByteArray("byt"));
    QCOMPARE(file.readAt(8, 100).value_or("?"), QByteArray("es"));
    QCOMPARE(file.readAt(20, 4).value_or("?"), QByteArray());
    QVERIFY(!file.readAt(-1, 4));
}

void TestGuardedFile::stampChangesWithTheBytes() {
    QTemporaryDir dir;
    const QString path = make(dir, Kind::Regular);
    const FileStamp before = GuardedFile(path).stamp();
    QCOMPARE(GuardedFile(path).stamp(), before);

    // A new file written in its place, as a package update does.
    QVERIFY(QFile::remove(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("other bytes");
    file.close();
    QVERIFY(GuardedFile(path).stamp() != before);
}

void TestGuardedFile::writableTargets_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("writable");
    QTest::newRow("existing regular file") << Kind::Regular << true;
    QTest::newRow("link to a regular file") << Kind::LinkToRegular << true;
    QTest::newRow("new file in a folder") << Kind::Missing << true;
    QTest::newRow("FIFO") << Kind::Fifo << false;
    QTest::newRow("folder") << Kind::Folder << false;
    QTest::newRow("device") << Kind::DevZero << false;
}

void TestGuardedFile::writableTargets() {
    QFETCH(Kind, kind);
    QFETCH(bool, writable);
    QTemporaryDir dir;
    const QString path = make(dir, kind);
    QVERIFY(!path.isEmpty());
    QString reason;
    QCOMPARE(isWritableFileTarget(path, &reason), writable);
    QCOMPARE(reason.isEmpty(), writable);
}

QTEST_GUILESS_MAIN(TestGuardedFile)
#include "tst_guardedfile.moc"
