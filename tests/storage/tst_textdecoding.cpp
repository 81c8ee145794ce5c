// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/codepage.h"
#include "core/textdecoding.h"

#include <QStringDecoder>
#include <QTest>

using namespace Typeloom;

class TestTextDecoding : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matchesIndependentWindows1252Table();
    void unassignedBytesMapToC1Controls();
    void charOfCodeRange();
    void decodeLegacyText_data();
    void decodeLegacyText();
};

// Compares every byte with the system's own Windows-1252 converter. The
// converters disagree only on the five bytes Windows-1252 leaves unassigned,
// which the next test pins down.
void TestTextDecoding::matchesIndependentWindows1252Table() {
    QStringDecoder reference("windows-1252");
    if (!reference.isValid())
        QSKIP("no independent Windows-1252 converter available");
    const QList<int> unassigned = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (int code = 0; code < 256; ++code) {
        if (unassigned.contains(code))
            continue;
        const char byte = char(code);
        const QString expected = reference(QByteArrayView(&byte, 1));
        QCOMPARE(QString(cp1252ToUnicode(uchar(code))), expected);
    }
}

void TestTextDecoding::unassignedBytesMapToC1Controls() {
    for (const int code : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        QCOMPARE(cp1252ToUnicode(uchar(code)).unicode(), char16_t(code));
    QCOMPARE(cp1252ToUnicode(0x80), QChar(0x20AC));
    QCOMPARE(cp1252ToUnicode(0x9F), QChar(0x0178));
    QCOMPARE(decodeWindows1252("\x80\x81 \xE9\xFF"), QStringLiteral(u"\u20AC\u0081 \u00E9\u00FF"));
}

void TestTextDecoding::charOfCodeRange() {
    QCOMPARE(charOfCode(32), QStringLiteral(" "));
    QCOMPARE(charOfCode(0x80), QStringLiteral(u"\u20AC"));
    QCOMPARE(charOfCode(255), QStringLiteral(u"\u00FF"));
    QCOMPARE(charOfCode(0).size(), 1);
    QVERIFY(charOfCode(-1).isEmpty());
    QVERIFY(charOfCode(256).isEmpty());
}

void TestTextDecoding::decodeLegacyText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ascii") << QByteArray("Arial") << QStringLiteral("Arial");
    QTest::newRow("utf-8") << QByteArray("Caf\xC3\xA9 \xE5\xAD\x97") << QStringLiteral(u"Café 字");
    QTest::newRow("windows-1252") << QByteArray("Caf\xE9 \x80") << QStringLiteral(u"Café €");
    QTest::newRow("truncated utf-8") << QByteArray("ab\xC3") << QStringLiteral(u"abÃ");
    QTest::newRow("encoded surrogate")
        << QByteArray("\xED\xA0\x80") << QStringLiteral(u"\u00ED\u00A0\u20AC");
    QTest::newRow("byte order mark kept")
        << QByteArray("\xEF\xBB\xBFx") << QStringLiteral(u"\uFEFFx");
    QTest::newRow("nul") << QByteArray("a\0b", 3) << QString::fromUtf16(u"a\0b", 3);
}

void TestTextDecoding::decodeLegacyText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(::decodeLegacyText(bytes), expected);
}

QTEST_APPLESS_MAIN(TestTextDecoding)
#include "tst_textdecoding.moc"
