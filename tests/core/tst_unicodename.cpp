// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/codepage.h"
#include "core/unicodename.h"

#include <QTest>

using namespace Typeloom;

// Names come from ICU's character database, looked up for the Windows-1252
// character of each code that the character map shows.
class TestUnicodeName : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void namesOfWindows1252Codes_data();
    void namesOfWindows1252Codes();
    void descriptionGivesCodePointNameAndLinuxEntry_data();
    void descriptionGivesCodePointNameAndLinuxEntry();
};

void TestUnicodeName::namesOfWindows1252Codes_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");

    const QList<std::pair<int, const char *>> rows = {
        {0x20, "SPACE"},
        {0x41, "LATIN CAPITAL LETTER A"},
        {0x7E, "TILDE"},
        // Without a name of its own a control gets its code point label.
        {0x7F, "<control-007F>"},
        // The block where Windows-1252 departs from Latin-1, all of it.
        {0x80, "EURO SIGN"},
        {0x81, "<control-0081>"},
        {0x82, "SINGLE LOW-9 QUOTATION MARK"},
        {0x83, "LATIN SMALL LETTER F WITH HOOK"},
        {0x84, "DOUBLE LOW-9 QUOTATION MARK"},
        {0x85, "HORIZONTAL ELLIPSIS"},
        {0x86, "DAGGER"},
        {0x87, "DOUBLE DAGGER"},
        {0x88, "MODIFIER LETTER CIRCUMFLEX ACCENT"},
        {0x89, "PER MILLE SIGN"},
        {0x8A, "LATIN CAPITAL LETTER S WITH CARON"},
        {0x8B, "SINGLE LEFT-POINTING ANGLE QUOTATION MARK"},
        {0x8C, "LATIN CAPITAL LIGATURE OE"},
        {0x8D, "<control-008D>"},
        {0x8E, "LATIN CAPITAL LETTER Z WITH CARON"},
        {0x8F, "<control-008F>"},
        {0x90, "<control-0090>"},
        {0x91, "LEFT SINGLE QUOTATION MARK"},
        {0x92, "RIGHT SINGLE QUOTATION MARK"},
        {0x93, "LEFT DOUBLE QUOTATION MARK"},
        {0x94, "RIGHT DOUBLE QUOTATION MARK"},
        {0x95, "BULLET"},
        {0x96, "EN DASH"},
        {0x97, "EM DASH"},
        {0x98, "SMALL TILDE"},
        {0x99, "TRADE MARK SIGN"},
        {0x9A, "LATIN SMALL LETTER S WITH CARON"},
        {0x9B, "SINGLE RIGHT-POINTING ANGLE QUOTATION MARK"},
        {0x9C, "LATIN SMALL LIGATURE OE"},
        {0x9D, "<control-009D>"},
        {0x9E, "LATIN SMALL LETTER Z WITH CARON"},
        {0x9F, "LATIN CAPITAL LETTER Y WITH DIAERESIS"},
        {0xA0, "NO-BREAK SPACE"},
        {0xAD, "SOFT HYPHEN"},
        {0xE9, "LATIN SMALL LETTER E WITH ACUTE"},
        {0xFF, "LATIN SMALL LETTER Y WITH DIAERESIS"},
    };
    for (const auto &[code, name] : rows)
        QTest::addRow("0x%02X", code) << code << QString::fromLatin1(name);
}

void TestUnicodeName::namesOfWindows1252Codes() {
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(unicodeName(cp1252ToUnicode(uchar(code)).unicode()), name);
}

void TestUnicodeName::descriptionGivesCodePointNameAndLinuxEntry_data() {
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<QString>("description");

    QTest::newRow("accented letter")
        << 0xE9u
        << QStringLiteral("U+00E9 LATIN SMALL LETTER E WITH ACUTE \u2014 Ctrl+Shift+U, e9");
    QTest::newRow("below 0x100 keeps four digits")
        << 0x20u << QStringLiteral("U+0020 SPACE \u2014 Ctrl+Shift+U, 20");
    QTest::newRow("euro") << 0x20ACu
                          << QStringLiteral("U+20AC EURO SIGN \u2014 Ctrl+Shift+U, 20ac");
    QTest::newRow("control") << 0x81u
                             << QStringLiteral("U+0081 <control-0081> \u2014 Ctrl+Shift+U, 81");
    // A symbol font's glyphs live in the private use area.
    QTest::newRow("private use") << 0xF041u
                                 << QStringLiteral(
                                        "U+F041 <private use area-F041> \u2014 Ctrl+Shift+U, f041");
    QTest::newRow("beyond the basic plane")
        << 0x1F600u << QStringLiteral("U+1F600 GRINNING FACE \u2014 Ctrl+Shift+U, 1f600");
}

void TestUnicodeName::descriptionGivesCodePointNameAndLinuxEntry() {
    QFETCH(uint, codePoint);
    QFETCH(QString, description);
    QCOMPARE(characterDescription(char32_t(codePoint)), description);
}

QTEST_APPLESS_MAIN(TestUnicodeName)
#include "tst_unicodename.moc"
