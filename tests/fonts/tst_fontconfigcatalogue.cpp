#include "fonts/FontconfigCatalogue.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QSet>
#include <QtTest>

// Runs against the fixture fonts of the private fontconfig set-up: DejaVu
// (TrueType), Wine's fonts (symbol cmap, bitmap-only TrueType, FNT), the X11 75dpi
// fonts (PCF) and URW's base 35 (Type 1).
class TestFontconfigCatalogue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void familyKinds_data();
    void familyKinds();
    void eachFamilyOnceUnderItsFirstName();
    void namesAreFamiliesQtApplies();

private:
    QList<FontFamilyRecord> m_families;
};

void TestFontconfigCatalogue::initTestCase() {
    m_families = FontconfigCatalogue().families();
    QVERIFY(!m_families.isEmpty());
}

void TestFontconfigCatalogue::familyKinds_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("fontType");
    QTest::addColumn<bool>("symbol");

    QTest::newRow("symbol cmap TrueType") << "Wingdings" << FontType::TrueType << true;
    // Named Symbol, but mapped through a Unicode cmap.
    QTest::newRow("TrueType named Symbol") << "Symbol" << FontType::TrueType << false;
    QTest::newRow("text TrueType") << "DejaVu Sans" << FontType::TrueType << false;
    // PCF, Windows FNT and bitmap-only TrueType faces under one name.
    QTest::newRow("bitmap of three formats") << "Courier" << FontType::Raster << false;
    QTest::newRow("Type 1") << "Nimbus Sans" << FontType::Device << false;
}

void TestFontconfigCatalogue::familyKinds() {
    QFETCH(QString, family);
    QFETCH(int, fontType);
    QFETCH(bool, symbol);

    const auto found =
        std::find_if(m_families.cbegin(), m_families.cend(),
                     [&](const FontFamilyRecord &r) { return r.faceName == family; });
    QVERIFY2(found != m_families.cend(), qPrintable(family));
    QCOMPARE(found->fontType, fontType);
    QCOMPARE(found->symbolCharset, symbol);
}

void TestFontconfigCatalogue::eachFamilyOnceUnderItsFirstName() {
    QSet<QString> seen;
    for (const FontFamilyRecord &family : std::as_const(m_families)) {
        QVERIFY2(!seen.contains(family.faceName), qPrintable(family.faceName));
        seen.insert(family.faceName);
        QVERIFY(!family.faceName.isEmpty());
        QVERIFY2(!family.faceName.contains(u'['), qPrintable(family.faceName));
    }
    // The condensed faces are listed by fontconfig as "DejaVu Sans" first, so they
    // belong to that family rather than to one of their own.
    QVERIFY(seen.contains(QStringLiteral("DejaVu Sans")));
    QVERIFY(!seen.contains(QStringLiteral("DejaVu Sans Condensed")));
}

void TestFontconfigCatalogue::namesAreFamiliesQtApplies() {
    for (const FontFamilyRecord &family : std::as_const(m_families)) {
        QVERIFY2(QFontDatabase::hasFamily(family.faceName), qPrintable(family.faceName));
        // Qt substitutes silently, so also check that the name selects the family
        // itself and not a fallback.
        // QFontInfo names the foundry when several offer the family ("Courier [Adobe]").
        const QString applied = QFontInfo(QFont(family.faceName)).family();
        const QString appliedFamily = applied.section(QStringLiteral(" ["), 0, 0);
        QVERIFY2(appliedFamily.compare(family.faceName, Qt::CaseInsensitive) == 0,
                 qPrintable(family.faceName + QStringLiteral(" -> ") + applied));
    }
}

QTEST_MAIN(TestFontconfigCatalogue)
#include "tst_fontconfigcatalogue.moc"
