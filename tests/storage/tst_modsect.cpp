// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/atomicfile.h"
#include "core/numerictext.h"
#include "storage/modsect.h"
#include "storage/testfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using namespace Typeloom;

using OptionalInt = std::optional<int>;
// No value means the text can't be used, which a plain int could not tell from a stored number.
Q_DECLARE_METATYPE(OptionalInt)

class TestModSect : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void readDefaults_data();
    void readDefaults();
    void readCutsLongValues_data();
    void readCutsLongValues();
    void trimAtNull_data();
    void trimAtNull();
    void scrollValueFromSetting_data();
    void scrollValueFromSetting();
    void storedSizesThroughTheCaller();

    void firstWriteCreatesFileInWriteOrder();
    void writeKeepsOtherSectionsByteIdentical();
    void rewriteGivesPlainKeyLine();
    void unchangedValueLeavesFileAlone();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void unusualFilesAreNeitherReadNorReplaced_data();
    void unusualFilesAreNeitherReadNorReplaced();
    void largeFileOfCommentsInBoundedMemory();

private:
    // Valid only while a test runs, because the folder it points into is replaced before the next
    // one.
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestModSect::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestModSect::readDefaults_data() {
    QTest::addColumn<QByteArray>("content"); // a null array: no file at all
    QTest::addColumn<QString>("expected");

    QTest::newRow("no file") << QByteArray() << "14";
    // QByteArray("") is empty but not null, so this row does create a file, unlike the one before
    // it.
    QTest::newRow("empty file") << QByteArray("") << "14";
    QTest::newRow("no section") << QByteArray("[Other]\r\nvscVS=40\r\n") << "14";
    QTest::newRow("no key") << QByteArray("[Settings]\r\nhscF=40\r\n") << "14";
    QTest::newRow("stored") << QByteArray("[Settings]\r\nvscVS=40\r\n") << "40";
    // A key that is there with nothing after '=' wins over the default; the default is for a
    // missing file, section or key.
    QTest::newRow("stored empty") << QByteArray("[Settings]\r\nvscVS=\r\n") << "";
    // A hand-edited value in quotes reads without them.
    QTest::newRow("double quotes") << QByteArray("[Settings]\r\nvscVS=\"20\"\r\n") << "20";
    QTest::newRow("single quotes") << QByteArray("[Settings]\r\nvscVS = '20' \r\n") << "20";
    // Blanks are trimmed outside the quotes only, so quoting is the way to store a value with
    // blanks at its ends.
    QTest::newRow("blanks inside quotes kept")
        << QByteArray("[Settings]\r\nvscVS=\" 20 \"\r\n") << " 20 ";
    QTest::newRow("empty quotes") << QByteArray("[Settings]\r\nvscVS=\"\"\r\n") << "";
    QTest::newRow("unbalanced quote kept") << QByteArray("[Settings]\r\nvscVS=\"20\r\n") << "\"20";
    // The marks at the two ends must be the same kind to be dropped.
    QTest::newRow("mixed quotes kept") << QByteArray("[Settings]\r\nvscVS=\"20'\r\n") << "\"20'";
}

void TestModSect::readDefaults() {
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);

    const QString file = path(QStringLiteral("Settings.ini"));
    if (!content.isNull())
        QVERIFY(testFiles::writeBytes(file, content));
    QCOMPARE(modSect::ReadIniValue(u"Settings"_qs, u"vscVS"_qs, u"14"_qs, file), expected);
}

// Values are cut to 254 characters: 254 pass whole, while 255 and 300 both come back as 254.
void TestModSect::readCutsLongValues_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");

    const QString long300 = QString(300, u'7');
    QTest::newRow("300 characters") << long300 << long300.left(254);
    QTest::newRow("254 characters") << long300.left(254) << long300.left(254);
    QTest::newRow("255 characters") << long300.left(255) << long300.left(254);
    // "é" takes two bytes in UTF-8, so 300 of them are 600 bytes in the file; 254 come back
    // because characters are counted, not bytes.
    QTest::newRow("non-ASCII counts characters")
        << QString(300, QChar(0xE9)) << QString(254, QChar(0xE9));
    // The emoji takes two UTF-16 units, here numbers 254 and 255. A cut after 254 would leave half
    // of the pair, so the result stops at 253.
    QTest::newRow("surrogate pair not split")
        << QString(253, u'a') + u"\U0001F600"_qs << QString(253, u'a');
    // The length of 5 is needed to get the NUL and "cd" into the stored text.
    QTest::newRow("ends at NUL") << QString::fromUtf16(u"ab\0cd", 5) << "ab";
}

void TestModSect::readCutsLongValues() {
    QFETCH(QString, stored);
    QFETCH(QString, expected);

    const QString file = path(QStringLiteral("Settings.ini"));
    QVERIFY(testFiles::writeBytes(file, "[Settings]\r\nKey=" + stored.toUtf8() + "\r\n"));
    QCOMPARE(modSect::ReadIniValue(u"Settings"_qs, u"Key"_qs, u""_qs, file), expected);
    // The default passes through the same buffer.
    QCOMPARE(modSect::ReadIniValue(u"Settings"_qs, u"Missing"_qs, stored, file), expected);
}

// The function has two ways: with a NUL in the text it returns what stands before it, blanks
// included; without one it trims the spaces at both ends. So " a " keeps its spaces in the first
// row, while "  a b  " loses them in a later one.
void TestModSect::trimAtNull_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("cut at first NUL") << QString::fromUtf16(u" a \0b\0", 6) << " a ";
    QTest::newRow("NUL first") << QString::fromUtf16(u"\0abc", 4) << "";
    QTest::newRow("no NUL: spaces trimmed") << "  a b  "
                                            << "a b";
    QTest::newRow("no NUL: only spaces are blanks") << "\ta\t"
                                                    << "\ta\t";
    QTest::newRow("empty") << ""
                           << "";
}

void TestModSect::trimAtNull() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(modSect::TrimAtNull(text), expected);
}

void TestModSect::scrollValueFromSetting_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<OptionalInt>("expected");

    const OptionalInt none;
    QTest::newRow("vscVS=100") << "100" << 2 << 80 << none;
    QTest::newRow("hscF=abc") << "abc" << 8 << 80 << none;
    QTest::newRow("in range") << "20" << 2 << 80 << OptionalInt(20);
    QTest::newRow("lower bound") << "2" << 2 << 80 << OptionalInt(2);
    QTest::newRow("below lower bound") << "1" << 2 << 80 << none;
    QTest::newRow("upper bound") << "80" << 8 << 80 << OptionalInt(80);
    QTest::newRow("empty") << "" << 2 << 80 << none;
    QTest::newRow("blanks around") << " \t14  " << 2 << 80 << OptionalInt(14);
    QTest::newRow("sign") << "+14" << 2 << 80 << OptionalInt(14);
    QTest::newRow("negative") << "-3" << -5 << 80 << OptionalInt(-3);
    QTest::newRow("half rounds to even, down") << "12.5" << 2 << 80 << OptionalInt(12);
    QTest::newRow("half rounds to even, up") << "13.5" << 2 << 80 << OptionalInt(14);
    QTest::newRow("exponent") << "1e1" << 2 << 80 << OptionalInt(10);
    QTest::newRow("signed exponent") << "140E-1" << 2 << 80 << OptionalInt(14);
    QTest::newRow("point first") << ".5e2" << 2 << 80 << OptionalInt(50);
    QTest::newRow("point last") << "14." << 2 << 80 << OptionalInt(14);
    QTest::newRow("point alone") << "." << -5 << 80 << none;
    QTest::newRow("exponent without digits") << "14e" << 2 << 80 << none;
    QTest::newRow("exponent alone") << "e1" << 2 << 80 << none;
    QTest::newRow("two signs") << "+-3" << -5 << 80 << none;
    QTest::newRow("two points") << "1.2.3" << -5 << 80 << none;
    QTest::newRow("trailing text") << "14px" << 2 << 80 << none;
    QTest::newRow("inner blank") << "1 4" << 2 << 80 << none;
    QTest::newRow("hex is not decimal") << "0x10" << 2 << 80 << none;
    QTest::newRow("non-ASCII digits") << u"١٤"_qs << 2 << 80 << none;
    QTest::newRow("&H hexadecimal") << "&H10" << 2 << 80 << OptionalInt(16);
    QTest::newRow("&h, blanks around") << " &h1a\t" << 2 << 80 << OptionalInt(26);
    QTest::newRow("&H without digits") << "&H" << 2 << 80 << none;
    QTest::newRow("&H, not a hex digit") << "&H1G" << 2 << 80 << none;
    QTest::newRow("&H, signed digits") << "&H+1" << 2 << 80 << none;
    QTest::newRow("&H, inner blank") << "&H 1" << 2 << 80 << none;
    QTest::newRow("sign before &H") << "-&H10" << -40000 << 40000 << none;
    // Up to four digits make a 16-bit pattern, up to eight a 32-bit one.
    QTest::newRow("&HFFFF") << "&HFFFF" << -40000 << 40000 << OptionalInt(-1);
    QTest::newRow("&H8000") << "&H8000" << -40000 << 40000 << OptionalInt(-32768);
    QTest::newRow("&H10000 overflows") << "&H10000" << -40000 << 40000 << none;
    QTest::newRow("&HFFFFFFFF") << "&HFFFFFFFF" << -40000 << 40000 << OptionalInt(-1);
    QTest::newRow("nine hex digits") << "&H000000010" << -40000 << 40000 << none;
    QTest::newRow("16-bit maximum") << "32767" << -40000 << 40000 << OptionalInt(32767);
    QTest::newRow("16-bit overflow") << "32768" << -40000 << 40000 << none;
    QTest::newRow("16-bit minimum") << "-32768" << -40000 << 40000 << OptionalInt(-32768);
    QTest::newRow("16-bit underflow") << "-32769" << -40000 << 40000 << none;
    QTest::newRow("overflow after rounding") << "32767.5" << -40000 << 40000 << none;
    QTest::newRow("huge exponent") << "1e400" << -40000 << 40000 << none;
    QTest::newRow("not a number") << "nan" << -40000 << 40000 << none;
}

void TestModSect::scrollValueFromSetting() {
    QFETCH(QString, text);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(OptionalInt, expected);
    // The leading :: is needed because this slot has the same name as the function and would hide
    // it.
    QCOMPARE(::scrollValueFromSetting(text, min, max), expected);
}

// Reads the two sizes the way start-up does: the current value as default,
// an unusable stored value leaving the scroll bar where it was.
void TestModSect::storedSizesThroughTheCaller() {
    const QString file = path(QStringLiteral("Settings.ini"));
    QVERIFY(testFiles::writeBytes(file, "[Settings]\r\nvscVS=100\r\nhscF=abc\r\n"));
    // A missing key gives back the current value as text and so the same number; a bad one gives
    // no value, and value_or puts the current value in. For vscVS the text "100" is above 80, so
    // 14 stays.
    const auto load = [&](const QString &key, int current, int min, int max) {
        const QString text =
            modSect::ReadIniValue(u"Settings"_qs, key, QString::number(current), file);
        return ::scrollValueFromSetting(text, min, max).value_or(current);
    };
    QCOMPARE(load(u"vscVS"_qs, 14, 2, 80), 14);
    QCOMPARE(load(u"hscF"_qs, 8, 8, 80), 8);
}

void TestModSect::firstWriteCreatesFileInWriteOrder() {
    const QString file = path(QStringLiteral("Settings.ini"));
    modSect::WriteIniValue(u"Settings"_qs, u"vscVS"_qs, u"14"_qs, file);
    modSect::WriteIniValue(u"Settings"_qs, u"hscF"_qs, u"8"_qs, file);
    // The first write makes the file with its header, the second adds its key at the end of that
    // section.
    QCOMPARE(testFiles::readBytes(file), QByteArray("[Settings]\r\nvscVS=14\r\nhscF=8\r\n"));

    // Later writes in the other order replace the values where they stand.
    modSect::WriteIniValue(u"Settings"_qs, u"hscF"_qs, u"20"_qs, file);
    modSect::WriteIniValue(u"Settings"_qs, u"vscVS"_qs, u"30"_qs, file);
    QCOMPARE(testFiles::readBytes(file), QByteArray("[Settings]\r\nvscVS=30\r\nhscF=20\r\n"));
    QCOMPARE(modSect::ReadIniValue(u"Settings"_qs, u"vscVS"_qs, u"14"_qs, file), u"30"_qs);
}

void TestModSect::writeKeepsOtherSectionsByteIdentical() {
    const QString file = path(QStringLiteral("Settings.ini"));
    // The section header ends in a lone CR and the tail begins with one, while other lines end in
    // LF or CR LF. The invalid bytes and the NUL would be lost if the file were decoded and
    // written out again.
    const QByteArray head = QByteArrayLiteral("\xEF\xBB\xBF; kept as is\n[Window Position]\n"
                                              "Left = 10\nTop=\xFF\xFE\x00junk\n\n[settings]\r");
    const QByteArray tail = QByteArrayLiteral("\rhscF=8\n[Printer]\rName=Caf\xE9\r\n\x01\x02");
    QVERIFY(testFiles::writeBytes(file, head + "VSCVS = 100" + tail));

    modSect::WriteIniValue(u"Settings"_qs, u"vscVS"_qs, u"14"_qs, file);
    // Just the key line changes. It loses the blanks around '=' but keeps the file's spelling
    // "VSCVS".
    QCOMPARE(testFiles::readBytes(file), head + "VSCVS=14" + tail);
}

// A rewritten key line takes the plain form, whatever blanks or quotes a hand
// edit gave it.
void TestModSect::rewriteGivesPlainKeyLine() {
    const QString file = path(QStringLiteral("Settings.ini"));
    QVERIFY(testFiles::writeBytes(file, "[Settings]\r\n vscVS = \"20\"\r\nhscF='9'\r\n"));
    modSect::WriteIniValue(u"Settings"_qs, u"vscVS"_qs, u"30"_qs, file);
    // The stored value already reads as 9, yet the line is rewritten without its quotes. Whether a
    // write is needed thus depends on the bytes of the file, not on the value as read.
    modSect::WriteIniValue(u"Settings"_qs, u"hscF"_qs, u"9"_qs, file);
    QCOMPARE(testFiles::readBytes(file), QByteArray("[Settings]\r\nvscVS=30\r\nhscF=9\r\n"));
}

void TestModSect::unchangedValueLeavesFileAlone() {
    const QString file = path(QStringLiteral("Settings.ini"));
    QVERIFY(testFiles::writeBytes(file, "[Settings]\r\nvscVS=14\r\n"));
    const QDateTime before = QFileInfo(file).lastModified();
    // The time of the last change to the file's metadata, which can't be set back the way a
    // modification time can. It would also give away a file replaced by a copy with the old
    // modification time.
    const auto inode = [&] { return QFileInfo(file).fileTime(QFile::FileMetadataChangeTime); };
    const QDateTime inodeBefore = inode();
    // Without the pause a rewrite could fall within the same clock step and go unnoticed.
    QTest::qSleep(20);
    modSect::WriteIniValue(u"Settings"_qs, u"vscVS"_qs, u"14"_qs, file);
    QCOMPARE(QFileInfo(file).lastModified(), before);
    QCOMPARE(inode(), inodeBefore);
}

void TestModSect::failedWriteKeepsOldFile_data() {
    QTest::addColumn<QString>("kind");

    QTest::newRow("missing folder") << "missing folder";
    QTest::newRow("settings path is a folder") << "folder";
    QTest::newRow("unreadable file") << "unreadable";
    QTest::newRow("read-only folder") << "read-only folder";
}

void TestModSect::failedWriteKeepsOldFile() {
    QFETCH(QString, kind);

    // The second section is there so that a file cut short or rebuilt from the new value alone
    // would show.
    const QByteArray old("[Settings]\r\nvscVS=14\r\n[Other]\r\nx=1\r\n");
    QString file = path(QStringLiteral("Settings.ini"));
    if (kind == u"missing folder") {
        file = path(QStringLiteral("missing/Settings.ini"));
    } else if (kind == u"folder") {
        // A folder under the name of the settings file can be neither read as a file nor replaced
        // by one.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Settings.ini")));
    } else {
        if (!testFiles::permissionsAreEnforced())
            QSKIP("permissions do not apply to root");
        QVERIFY(testFiles::writeBytes(file, old));
        // In the unreadable case the folder still allows a new file to take the old one's place.
        // The write must refuse all the same, because it would lose the contents it couldn't read.
        // In the other case the file can be read, but nothing new can be made beside it.
        if (kind == u"unreadable")
            QFile::setPermissions(file, QFile::WriteOwner);
        else
            QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner);
    }

    QVERIFY(!modSect::WriteIniValue(u"Settings"_qs, u"vscVS"_qs, u"30"_qs, file));
    // hscF is stored in none of these cases, so a failed write must leave a read that gives the
    // default.
    QCOMPARE(modSect::ReadIniValue(u"Settings"_qs, u"hscF"_qs, u"8"_qs, file), u"8"_qs);

    // Permissions come back before the last comparison, which has to read the file, and so that
    // the temporary folder can be removed.
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    if (kind == u"missing folder")
        QVERIFY(!QFileInfo::exists(file));
    else if (kind == u"folder")
        QVERIFY(QFileInfo(file).isDir());
    else
        QCOMPARE(testFiles::readBytes(file), old);
}

// A pipe would block the reader, a device such as /dev/zero never end, and a
// file far beyond any real settings file exhaust memory: each reads as no
// file, and a write leaves it as it is.
void TestModSect::unusualFilesAreNeitherReadNorReplaced_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("link to a device") << "device";
    QTest::newRow("larger than 64 MB") << "huge";
}

void TestModSect::unusualFilesAreNeitherReadNorReplaced() {
    QFETCH(QString, kind);

    const QString file = path(u"Settings.ini"_s);
    // The device node stands beside Settings.ini, which is a link to it, so the code under test
    // meets it through the link.
    const QString device = path(u"null"_s);
    if (kind == u"pipe") {
        QVERIFY(testFiles::makePipe(file));
    } else if (kind == u"device") {
        if (!testFiles::makeNullDevice(device))
            QSKIP("making a device node needs root");
        QVERIFY(QFile::link(device, file));
    } else {
        // One byte above the limit is enough to be refused. The text given to it stores 30, so a
        // read that went ahead would not return the expected 14.
        QVERIFY(testFiles::makeSparseFile(file, kMaxReadableFileSize + 1,
                                          "[Settings]\r\nvscVS=30\r\n"));
    }
    const QString kindBefore = testFiles::fileKind(file);
    const QDateTime changedBefore = QFileInfo(file).lastModified();

    // Opening a named pipe for reading waits until some other side opens it for writing, so this
    // is set up before the first call that touches the file and lasts to the end of the test.
    const testFiles::PipeRescue rescue(file);
    QCOMPARE(modSect::ReadIniValue(u"Settings"_qs, u"vscVS"_qs, u"14"_qs, file), u"14"_qs);
    QVERIFY(!modSect::WriteIniValue(u"Settings"_qs, u"vscVS"_qs, u"20"_qs, file));
    // Writing by putting a new file in place would turn the pipe or the link into a regular file.
    QCOMPARE(testFiles::fileKind(file), kindBefore);
    // The node behind the link is checked as well, since a write could follow the link; in the
    // other rows it was not made and must still be missing.
    QCOMPARE(testFiles::fileKind(device), kind == u"device" ? u"device"_s : u"missing"_s);
    QCOMPARE(QFileInfo(file).lastModified(), changedBefore);
}

// The settings are found in one pass over the file's bytes, not by keeping
// each line apart: a file of 60 MB of comments costs little more than itself.
void TestModSect::largeFileOfCommentsInBoundedMemory() {
    const QString file = path(u"Settings.ini"_s);
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // 262144 comment lines of 3 bytes make 786432 bytes, and 80 such blocks make 60 MB in
        // about 21 million lines. That stays below the size limit, so the file is still read, and
        // the wanted section comes last.
        const QByteArray comments = QByteArray(";\r\n").repeated(1 << 18);
        for (int i = 0; i < 80; ++i)
            QCOMPARE(out.write(comments), qint64(comments.size()));
        QVERIFY(out.write("[Settings]\r\nvscVS=30\r\n") > 0);
    }
    QString value;
    // The value is stored through the reference so that it can be checked after the measured call.
    const qint64 growth = testFiles::peakMemoryGrowth(
        [&] { value = modSect::ReadIniValue(u"Settings"_s, u"vscVS"_s, u"14"_s, file); });
    QCOMPARE(value, u"30"_s);
    // With the limit at 64 MB this allows 256 MB. Even 16 bytes kept for each of the 21 million
    // lines would take 320 MB and fail. The shift by 20 in the message turns bytes into MB.
    QVERIFY2(growth < 4 * kMaxReadableFileSize,
             qPrintable(u"%1 MB for a 60 MB file"_s.arg(growth >> 20)));

    const qint64 sizeBefore = QFileInfo(file).size();
    QVERIFY(modSect::WriteIniValue(u"Settings"_s, u"hscF"_s, u"9"_s, file));
    QCOMPARE(modSect::ReadIniValue(u"Settings"_s, u"hscF"_s, u"8"_s, file), u"9"_s);
    // The file grows by the new line alone, 8 bytes; sizeof also counts the closing NUL of the
    // literal, hence the minus 1.
    QCOMPARE(QFileInfo(file).size(), sizeBefore + qint64(sizeof("hscF=9\r\n") - 1));
}

QTEST_GUILESS_MAIN(TestModSect)
#include "tst_modsect.moc"
