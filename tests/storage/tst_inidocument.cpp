// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// clazy:excludeall=use-static-qregularexpression
// Each pattern here reads a test's output once: a static copy would save nothing.
#include "core/inidocument.h"

#include <QRegularExpression>
#include <QTest>

using namespace Typeloom;

using OptionalText = std::optional<QString>;
// Declaring the metatype lets an optional travel through a test data column, so a row can tell a
// key that isn't there (no value) from a key stored with an empty value.
Q_DECLARE_METATYPE(OptionalText)

class TestIniDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the rows for read() in the slot of the same name plus _data and runs read()
    // once for each row, so the two names must stay in step.
    void read_data();
    void read();
    void write_data();
    void write();
    void unwritableNames_data();
    void unwritableNames();
};

// Each row is raw file bytes, a lookup and its expected result. read() also wants the same bytes
// back from the document, so the rows with junk or odd line ends check parsing and unchanged
// output at once.
void TestIniDocument::read_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<OptionalText>("expected");

    const OptionalText missing;
    QTest::newRow("plain") << QByteArray("[Settings]\r\nvscVS=14\r\nhscF=8\r\n") << "Settings"
                           << "hscF" << OptionalText("8");
    QTest::newRow("case ignored") << QByteArray("[SETTINGS]\nVSCvs=20\n") << "settings"
                                  << "vscVS" << OptionalText("20");
    QTest::newRow("blanks around names and value")
        << QByteArray("  [ Settings ] \n \tvscVS  = \t20  \n") << "Settings"
        << "vscVS" << OptionalText("20");
    QTest::newRow("empty value is not missing") << QByteArray("[S]\nk=\n") << "S"
                                                << "k" << OptionalText("");
    // The line is split at its first '=': "k=a=b" gives the key "k" and the value "a=b".
    QTest::newRow("value holds '='") << QByteArray("[S]\nk=a=b\n") << "S"
                                     << "k" << OptionalText("a=b");
    QTest::newRow("missing section") << QByteArray("[Other]\nvscVS=1\n") << "Settings"
                                     << "vscVS" << missing;
    QTest::newRow("missing key") << QByteArray("[Settings]\nhscF=8\n") << "Settings"
                                 << "vscVS" << missing;
    // The next header ends a section, so a key standing under [Other] must not be found through
    // [Settings].
    QTest::newRow("key of another section")
        << QByteArray("[Settings]\nhscF=8\n[Other]\nvscVS=1\n") << "Settings"
        << "vscVS" << missing;
    QTest::newRow("line without '=' is no key") << QByteArray("[S]\nk\n") << "S"
                                                << "k" << missing;
    QTest::newRow("empty file") << QByteArray() << "S"
                                << "k" << missing;
    QTest::newRow("duplicate key, first wins") << QByteArray("[S]\nk=1\nK=2\n") << "S"
                                               << "k" << OptionalText("1");
    // "[s]" matches "[S]" without regard to case, yet the lookup stays in the first of the two, so
    // "b" counts as missing.
    QTest::newRow("duplicate section, first wins") << QByteArray("[S]\na=1\n[s]\nb=2\n") << "S"
                                                   << "b" << missing;
    QTest::newRow("CR-only line ends") << QByteArray("[S]\rk=1\rj=2") << "S"
                                       << "j" << OptionalText("2");
    QTest::newRow("mixed line ends, CR at end") << QByteArray("[S]\r\nk=1\nj=2\r") << "S"
                                                << "j" << OptionalText("2");
    // QByteArrayLiteral takes its length from the literal, so the bytes after \x00 are part of the
    // row; a plain QByteArray built from the string would stop there. The junk line holding '='
    // stands before the wanted key, and the search has to get past it.
    QTest::newRow("binary junk around")
        << QByteArrayLiteral("\xFF\x00junk\x01\n[Settings]\n\x80\x81=\x00\xFF\nvscVS=30\n\x00\x00")
        << "Settings"
        << "vscVS" << OptionalText("30");
    // The explicit length of 3 keeps the NUL and the "b" after it in the expected string.
    QTest::newRow("NUL inside a value is kept")
        << QByteArrayLiteral("[S]\nk=a\0b\n") << "S"
        << "k" << OptionalText(QString::fromUtf16(u"a\0b", 3));
    QTest::newRow("utf-8 value") << QByteArray("[S]\nk=caf\xC3\xA9\n") << "S"
                                 << "k" << OptionalText(u"café"_qs);
    // A lone \xE9 is not valid UTF-8, so the text is taken as windows-1252, where that byte is
    // "é".
    QTest::newRow("windows-1252 value") << QByteArray("[S]\nk=caf\xE9\n") << "S"
                                        << "k" << OptionalText(u"café"_qs);
    // Key and value are decoded apart. Read as one piece, the \xE9 in the key would force
    // windows-1252 on the value too, and \xC3\xBC would come out as "Ã¼" instead of "ü".
    QTest::newRow("windows-1252 key, utf-8 value")
        << QByteArray("[S]\nk\xE9y=\xC3\xBC\n") << "S" << u"kéy"_qs << OptionalText(u"ü"_qs);
    QTest::newRow("byte order mark")
        << QByteArray("\xEF\xBB\xBF[Settings]\nvscVS=9\n") << "Settings"
        << "vscVS" << OptionalText("9");
    QTest::newRow("double quotes dropped") << QByteArray("[S]\nk = \"a b\" \n") << "S"
                                           << "k" << OptionalText("a b");
    QTest::newRow("single quotes dropped") << QByteArray("[S]\nk='20'\n") << "S"
                                           << "k" << OptionalText("20");
    // A single quote mark is the first and the last character at once; dropping quotes takes two
    // of them.
    QTest::newRow("lone quote kept") << QByteArray("[S]\nk=\"\n") << "S"
                                     << "k" << OptionalText("\"");
    QTest::newRow("quotes inside kept") << QByteArray("[S]\nk=a \"b\"\n") << "S"
                                        << "k" << OptionalText("a \"b\"");
    // The name reaches to the last ']' here, so "[a]b]" names the section "a]b".
    QTest::newRow("section name holding ']'") << QByteArray("[a]b]\nk=1\n") << "a]b"
                                              << "k" << OptionalText("1");
}

void TestIniDocument::read() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(OptionalText, expected);

    const IniDocument document = IniDocument::fromBytes(bytes);
    QCOMPARE(document.value(section, key), expected);
    // Reading must not tidy anything: blanks, quotes, duplicates, junk and line ends come back
    // byte for byte.
    QCOMPARE(document.toBytes(), bytes);
}

void TestIniDocument::write_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    // An empty file has no line end to copy, so new lines get CR LF.
    QTest::newRow("new file") << QByteArray() << "Settings"
                              << "vscVS"
                              << "14" << QByteArray("[Settings]\r\nvscVS=14\r\n");
    // Names match without regard to case, but the line keeps the spelling found in the file: asked
    // for "VSCVS", it still writes "vscVS=14". The \xFF in the last section must come through
    // undecoded.
    QTest::newRow("replace in place, rest untouched")
        << QByteArray("; note\n[A]\nx = 1 \n\n[Settings]\nvscVS=100\nhscF=abc\n[B]\ny=\xFF\n")
        << "settings"
        << "VSCVS"
        << "14"
        << QByteArray("; note\n[A]\nx = 1 \n\n[Settings]\nvscVS=14\nhscF=abc\n[B]\ny=\xFF\n");
    // A rewritten line is plain "key=value", the key spelt as the file has it.
    QTest::newRow("blanks around the key and '=' dropped")
        << QByteArray("[S]\n\t Key =  5  \n") << "S"
        << "key"
        << "7" << QByteArray("[S]\nKey=7\n");
    QTest::newRow("quotes of the old value dropped") << QByteArray("[S]\nk = \"5\"\n") << "S"
                                                     << "k"
                                                     << "7" << QByteArray("[S]\nk=7\n");
    // The key goes after the last line of [S] that isn't blank, so the blank line still separates
    // [S] from [T].
    QTest::newRow("new key before blank lines of its section")
        << QByteArray("[S]\r\na=1\r\n\r\n[T]\r\nb=2\r\n") << "S"
        << "c"
        << "3" << QByteArray("[S]\r\na=1\r\nc=3\r\n\r\n[T]\r\nb=2\r\n");
    // The missing line end has to be added first, or the result would be "a=1b=2".
    QTest::newRow("new key after a last line without line end")
        << QByteArray("[S]\na=1") << "S"
        << "b"
        << "2" << QByteArray("[S]\na=1\nb=2\n");
    QTest::newRow("new section after a last line without line end")
        << QByteArray("[T]\nb=2") << "S"
        << "k"
        << "v" << QByteArray("[T]\nb=2\n[S]\nk=v\n");
    QTest::newRow("CR-only file keeps CR") << QByteArray("[S]\rk=1\r") << "S"
                                           << "j"
                                           << "2" << QByteArray("[S]\rk=1\rj=2\r");
    // A lookup returns the first duplicate, so that is the one to replace; a change to the second
    // would not be read back.
    QTest::newRow("duplicate key, first replaced") << QByteArray("[S]\nk=1\nk=2\n") << "S"
                                                   << "k"
                                                   << "3" << QByteArray("[S]\nk=3\nk=2\n");
    QTest::newRow("binary junk kept")
        << QByteArrayLiteral("\x00\xFF\n[S]\nk=1\n\xFE\x00\xFD") << "S"
        << "k"
        << "2" << QByteArrayLiteral("\x00\xFF\n[S]\nk=2\n\xFE\x00\xFD");
    // The key keeps its windows-1252 byte while the new value is written as UTF-8, leaving a line
    // in two encodings that reading can still take apart.
    QTest::newRow("windows-1252 key line, utf-8 value")
        << QByteArray("[S]\nk\xE9y=1\n") << "S" << u"kéy"_qs << u"ü"_qs
        << QByteArray("[S]\nk\xE9y=\xC3\xBC\n");
    QTest::newRow("byte order mark kept") << QByteArray("\xEF\xBB\xBF[S]\nk=1\n") << "S"
                                          << "k"
                                          << "2" << QByteArray("\xEF\xBB\xBF[S]\nk=2\n");
    // Written whole, this value would open a section [X] in the file, so it ends before the first
    // CR or LF.
    QTest::newRow("value cut at a line break") << QByteArray("[S]\nk=1\n") << "S"
                                               << "k"
                                               << "a\r\n[X]" << QByteArray("[S]\nk=a\n");
}

void TestIniDocument::write() {
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    IniDocument document = IniDocument::fromBytes(before);
    QVERIFY(document.setValue(section, key, value));
    QCOMPARE(document.toBytes(), after);
    // Takes the part before the first line break, "a" for "a\r\n[X]"; a value without a break
    // comes back whole.
    const QString stored = value.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0);
    QCOMPARE(document.value(section, key), OptionalText(stored));
    // The changed document and a fresh parse of the expected bytes must agree, otherwise a value
    // could differ between this run and the next.
    QCOMPARE(IniDocument::fromBytes(after).value(section, key), OptionalText(stored));
}

// Names that could not be read back as the same name once written; setValue has to refuse them.
void TestIniDocument::unwritableNames_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");

    QTest::newRow("empty section") << " "
                                   << "k";
    QTest::newRow("empty key") << "S"
                               << "";
    QTest::newRow("line break in section") << "S\nT"
                                           << "k";
    QTest::newRow("line break in key") << "S"
                                       << "k\r";
    // Written out, this would be "a=b=v", which reads as key "a" with value "b=v".
    QTest::newRow("'=' in key") << "S"
                                << "a=b";
    // Blanks at the start of a line don't count, so this key would begin its line with '[' as a
    // header does.
    QTest::newRow("key read as a section") << "S"
                                           << " [x]";
}

void TestIniDocument::unwritableNames() {
    QFETCH(QString, section);
    QFETCH(QString, key);

    // Section S exists here, so the rows that name it fail because of their key alone.
    const QByteArray bytes("[S]\nk=1\n");
    IniDocument document = IniDocument::fromBytes(bytes);
    QVERIFY(!document.setValue(section, key, QStringLiteral("v")));
    // The refusal must come before the document is touched, so that no half-made header or line
    // stays behind.
    QCOMPARE(document.toBytes(), bytes);
}

QTEST_APPLESS_MAIN(TestIniDocument)
#include "tst_inidocument.moc"
