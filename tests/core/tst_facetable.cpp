// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/facetable.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Typeloom;

class TestFaceTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsBackWhatWasWritten();
    void damagedTablesAreRefused_data();
    void damagedTablesAreRefused();
    void everyCutOffTableIsRefused();
    void stampsSeeEachChange();
};

namespace {

using Name = FaceTable::Name;

const std::vector<PathStamp> &someStamps() {
    static const std::vector<PathStamp> stamps{{"/etc/fonts/fonts.conf", 1700000000, 123456789},
                                               {"/usr/share/fonts", 0, 0}};
    return stamps;
}

FaceTable smallTable() {
    FaceTable::Builder builder("key", someStamps());
    builder.add({"/fonts/a.ttf", 0, 4, false, true, {{"Alpha", true}, {"Arufa", false}}});
    builder.add({"/fonts/b.pfb", 3, 2, true, true, {{"\u03a9megas", true}}});
    return builder.finish();
}

QList<QPair<QByteArray, bool>> namesOf(const FaceTable &table, qsizetype face) {
    QList<QPair<QByteArray, bool>> names;
    for (const Name &name : table.names(face))
        names.append({name.text.toByteArray(), name.listed});
    return names;
}

} // namespace

void TestFaceTable::readsBackWhatWasWritten() {
    QList<Name> manyNames;
    const QList<QByteArray> texts = [] {
        QList<QByteArray> list;
        for (int i = 0; i < 300; ++i)
            list.append("Name " + QByteArray::number(i));
        return list;
    }();
    for (const QByteArray &text : texts)
        manyNames.append({text, false});

    FaceTable::Builder builder("configuration\nkey", someStamps());
    builder.add({"/fonts/a.ttf", 0, 4, false, true, {{"Alpha", true}, {"Arufa", false}}});
    builder.add({"/fonts/\xc3\xa9t\xc3\xa9.pfb", -1, 2, true, false, {}});
    // A NUL ends a text: fontconfig's strings cannot hold one.
    builder.add({"/fonts/many.fon", 65537, 1, false, false, manyNames});
    builder.add({QByteArrayView("/fonts/cut\0off.ttf", 18),
                 2,
                 0,
                 false,
                 true,
                 {{QByteArrayView("Cut\0Off", 7), true}}});
    const FaceTable built = builder.finish();

    const std::optional<FaceTable> read = FaceTable::read(built.bytes());
    QVERIFY(read);
    for (const FaceTable *table : {&built, &*read}) {
        QCOMPARE(table->key(), QByteArray("configuration\nkey"));
        QCOMPARE(table->stamps(), someStamps());
        QCOMPARE(table->size(), 4);
        QCOMPARE(table->file(0), "/fonts/a.ttf");
        QCOMPARE(table->index(0), 0);
        QCOMPARE(table->fontType(0), 4);
        QVERIFY(!table->symbol(0) && table->outline(0));
        QCOMPARE(namesOf(*table, 0),
                 (QList<QPair<QByteArray, bool>>{{"Alpha", true}, {"Arufa", false}}));
        QCOMPARE(table->file(1), "/fonts/\xc3\xa9t\xc3\xa9.pfb");
        QCOMPARE(table->index(1), -1);
        QVERIFY(table->symbol(1) && !table->outline(1));
        QVERIFY(table->names(1).isEmpty());
        QCOMPARE(table->index(2), 65537);
        QCOMPARE(table->names(2).size(), 255);
        QCOMPARE(table->names(2).constLast().text, "Name 254");
        QCOMPARE(table->file(3), "/fonts/cut");
        QCOMPARE(namesOf(*table, 3), (QList<QPair<QByteArray, bool>>{{"Cut", true}}));
        // Texts are handed to fontconfig as they are: each ends in a NUL.
        QCOMPARE(table->file(3).data()[table->file(3).size()], '\0');
        QCOMPARE(table->names(0).constLast().text.data()[5], '\0');
    }
    QCOMPARE(read->bytes(), built.bytes());

    const FaceTable empty = FaceTable::Builder({}, {}).finish();
    QCOMPARE(empty.size(), 0);
    QVERIFY(FaceTable::read(empty.bytes()));
}

void TestFaceTable::damagedTablesAreRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = smallTable().bytes();
    QVERIFY(FaceTable::read(good));

    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("another format") << QByteArray("[Favorites]\nName=Alpha\n");
    QByteArray version = good;
    version[7] = '\x02';
    QTest::newRow("another version") << version;
    QTest::newRow("bytes after the last face") << good + '\0';
    // The count of faces is the four bytes before the first face, whose file
    // name is the first "/fonts/a.ttf".
    const qsizetype firstFace = good.indexOf("/fonts/a.ttf") - 7;
    QByteArray huge = good;
    qToLittleEndian(quint32(0xffffffff), huge.data() + firstFace - 4);
    QTest::newRow("face count beyond the file") << huge;
    QByteArray oneMore = good;
    qToLittleEndian(quint32(3), oneMore.data() + firstFace - 4);
    QTest::newRow("face count one too many") << oneMore;
    QByteArray unended = good;
    unended.chop(1);
    unended.append('x');
    QTest::newRow("last name without its end") << unended;
    QByteArray longKey = good;
    qToLittleEndian(quint32(good.size()), longKey.data() + 8);
    QTest::newRow("key longer than the file") << longKey;
}

void TestFaceTable::damagedTablesAreRefused() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!FaceTable::read(bytes));
}

// A table cut off anywhere, as by a full disk or a crash while copying, is
// refused, never read as a shorter table.
void TestFaceTable::everyCutOffTableIsRefused() {
    const QByteArray good = smallTable().bytes();
    for (qsizetype size = 0; size < good.size(); ++size)
        QVERIFY2(!FaceTable::read(good.first(size)), qPrintable(QString::number(size)));
}

void TestFaceTable::stampsSeeEachChange() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("fonts.conf")));
    QCOMPARE(PathStamp::of(path), (PathStamp{path, 0, 0}));
    const std::vector<PathStamp> missing{PathStamp::of(path)};
    QVERIFY(stampsAreCurrent(missing));

    QFile file(QFile::decodeName(path));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(!stampsAreCurrent(missing));
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(1700000000123);
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    const std::vector<PathStamp> written{PathStamp::of(path)};
    QCOMPARE(written.front().seconds, 1700000000);
    QCOMPARE(written.front().nanoseconds, 123000000);
    QVERIFY(stampsAreCurrent(written));
    // A change within the same second is a change.
    QVERIFY(file.setFileTime(time.addMSecs(1), QFileDevice::FileModificationTime));
    QVERIFY(!stampsAreCurrent(written));
    file.close();
    QVERIFY(QFile::remove(QFile::decodeName(path)));
    QVERIFY(stampsAreCurrent(missing));
}

QTEST_GUILESS_MAIN(TestFaceTable)
#include "tst_facetable.moc"
