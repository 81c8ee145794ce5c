// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/fontkinds.h"

#include <QtTest>

using namespace Typeloom;

// How the faces fontconfig lists become one record per family. The real fixture
// fonts cover the common formats; these cases cover the rest of the table and the
// folding rules.
class TestFontKinds : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void faceKind_data();
    void faceKind();
    void facesFoldIntoFamilies();
    void symbolCharset_data();
    void symbolCharset();
};

void TestFontKinds::faceKind_data() {
    QTest::addColumn<bool>("outline");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("fontType");

    QTest::newRow("TrueType outline") << true << QByteArray("TrueType") << FontType::kTrueType;
    QTest::newRow("OpenType CFF") << true << QByteArray("CFF") << FontType::kTrueType;
    QTest::newRow("Type 1") << true << QByteArray("Type 1") << FontType::kDevice;
    QTest::newRow("bitmap-only TrueType") << false << QByteArray("TrueType") << FontType::kRaster;
    QTest::newRow("PCF") << false << QByteArray("PCF") << FontType::kRaster;
    QTest::newRow("bitmap without format") << false << QByteArray() << FontType::kRaster;
    QTest::newRow("CID-keyed Type 1") << true << QByteArray("CID Type 1") << 0;
    QTest::newRow("PFR") << true << QByteArray("PFR") << 0;
    QTest::newRow("outline without format") << true << QByteArray() << 0;
    // Formats are compared exactly, as fontconfig spells them.
    QTest::newRow("other case") << true << QByteArray("truetype") << 0;
}

void TestFontKinds::faceKind() {
    QFETCH(bool, outline);
    QFETCH(QByteArray, format);
    QFETCH(int, fontType);

    QCOMPARE(fontTypeOfFace(outline, format), fontType);
}

void TestFontKinds::facesFoldIntoFamilies() {
    FamilyCollector collector;
    collector.add(QStringLiteral("Courier"), FontType::kRaster, false);
    collector.add(QStringLiteral("Nimbus"), FontType::kDevice, false);
    collector.add(QStringLiteral("Courier"), FontType::kTrueType, false);
    collector.add(QStringLiteral("Courier"), FontType::kRaster, false);
    collector.add(QStringLiteral("Oddity"), 0, false);
    // fontconfig keeps names that differ only in case apart; Qt, which draws
    // the preview, does not, so the list shows them once.
    collector.add(QStringLiteral("FixedSys"), FontType::kRaster, false);
    collector.add(QStringLiteral("Fixedsys"), FontType::kTrueType, false);

    // Sorted without regard to case, as the font list keeps them.
    const QList<FontFamilyRecord> expected = {
        {QStringLiteral("Courier"), FontType::kRaster | FontType::kTrueType, false},
        {QStringLiteral("FixedSys"), FontType::kRaster | FontType::kTrueType, false},
        {QStringLiteral("Nimbus"), FontType::kDevice, false},
        {QStringLiteral("Oddity"), 0, false},
    };
    QCOMPARE(collector.records(), expected);
}

void TestFontKinds::symbolCharset_data() {
    QTest::addColumn<int>("firstType");
    QTest::addColumn<bool>("firstSymbol");
    QTest::addColumn<int>("secondType");
    QTest::addColumn<bool>("secondSymbol");
    QTest::addColumn<bool>("symbol");

    const int tt = FontType::kTrueType;
    const int raster = FontType::kRaster;
    const int device = FontType::kDevice;
    QTest::newRow("one symbol TrueType face") << tt << true << tt << false << true;
    QTest::newRow("no symbol face") << tt << false << tt << false << false;
    // Only the TrueType faces speak for a family that has them.
    QTest::newRow("symbol bitmap beside text TrueType") << raster << true << tt << false << false;
    QTest::newRow("symbol TrueType beside bitmap") << raster << false << tt << true << true;
    // Without TrueType faces the record still tells the truth; the symbol category
    // leaves such a family out by its TrueType test.
    QTest::newRow("symbol bitmap only") << raster << true << raster << false << true;
    QTest::newRow("symbol Type 1 only") << device << true << device << true << true;
}

void TestFontKinds::symbolCharset() {
    QFETCH(int, firstType);
    QFETCH(bool, firstSymbol);
    QFETCH(int, secondType);
    QFETCH(bool, secondSymbol);
    QFETCH(bool, symbol);

    FamilyCollector collector;
    collector.add(QStringLiteral("Dingbats"), firstType, firstSymbol);
    collector.add(QStringLiteral("Dingbats"), secondType, secondSymbol);

    const QList<FontFamilyRecord> records = collector.records();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().symbolCharset, symbol);
}

QTEST_MAIN(TestFontKinds)
#include "tst_fontkinds.moc"
