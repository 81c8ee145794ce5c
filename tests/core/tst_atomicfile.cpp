// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// What a save killed half-way leaves beside a file, and what is ours to
// remove of it.

#include "core/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using namespace Typeloom;

class TestAtomicFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void leftTemporariesAreRemoved_data();
    void leftTemporariesAreRemoved();
    void nothingToRemoveTakesNoLock();
};

void TestAtomicFile::leftTemporariesAreRemoved_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("link");
    QTest::addColumn<bool>("removed");
    QTest::newRow("QSaveFile's temporary") << u"favorites.lst.aBcDeF"_s << false << true;
    QTest::newRow("all upper case") << u"favorites.lst.QWERTY"_s << false << true;
    QTest::newRow("a digit in it") << u"favorites.lst.aBc1eF"_s << false << false;
    QTest::newRow("five letters") << u"favorites.lst.aBcDe"_s << false << false;
    QTest::newRow("seven letters") << u"favorites.lst.aBcDeFg"_s << false << false;
    QTest::newRow("the lock") << u"favorites.lst.lock"_s << false << false;
    QTest::newRow("another file's") << u"favorites.lsx.aBcDeF"_s << false << false;
    QTest::newRow("an underscore for the dot") << u"favorites.lst_aBcDeF"_s << false << false;
    QTest::newRow("a link of that name") << u"favorites.lst.aBcDeF"_s << true << false;
}

void TestAtomicFile::leftTemporariesAreRemoved() {
    QFETCH(QString, name);
    QFETCH(bool, link);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(u"favorites.lst"_s);
    QVERIFY(writeFileAtomically(file, "Alpha\r\n"));
    const QString other = dir.filePath(name);
    if (link) {
        QVERIFY(QFile::link(file, other));
    } else {
        QFile left(other);
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write("Alp");
    }

    QString error;
    QVERIFY2(removeLeftTemporaries(file, &error), qPrintable(error));
    QCOMPARE(QFileInfo::exists(other) || QFileInfo(other).isSymLink(), !removed);
    QCOMPARE(readWholeFile(file).value_or("?"), QByteArray("Alpha\r\n"));
    // The lock taken for the removal goes with it.
    if (removed)
        QVERIFY(!QFileInfo::exists(file + u".lock"_s));
}

// A start with nothing left over makes no lock file, even in a folder that
// takes none.
void TestAtomicFile::nothingToRemoveTakesNoLock() {
    QTemporaryDir dir;
    QVERIFY(removeLeftTemporaries(dir.filePath(u"Settings.ini"_s)));
    QVERIFY(removeLeftTemporaries(dir.filePath(u"missing/Settings.ini"_s)));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
