// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/fontconfigcatalogue.h"
#include "fontbackend/fontconfiglibrary.h"
#include "fonts/categorycontroller.h"
#include "fonts/modsprfnts.h"
#include "support/testapp.h"

#include <QTest>

using namespace Typeloom;

namespace {
constexpr int kTT = FontType::kTrueType;

// Records the count heading at the moment the catalogue is read.
class WatchingCatalogue : public FakeFontCatalogue {
public:
    using FakeFontCatalogue::FakeFontCatalogue;
    Label *heading = nullptr;
    mutable QString headingDuringFill;
    QList<FontFamilyRecord> families() const override {
        headingDuringFill = heading->caption().value_or(QString());
        return FakeFontCatalogue::families();
    }
};

bool labelAvailable(frmTypeloom &form, int index) {
    Label *label = form.lblF(index);
    const QColor expected =
        QPalette().color(label->isEnabled() ? QPalette::Base : QPalette::Button);
    return label->isEnabled() && label->backColor() == expected;
}

QString heading(frmTypeloom &form) {
    return form.lblDum(1)->caption().value_or(QString());
}
} // namespace

class TestCategories : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void realFontsByCategory_data();
    void realFontsByCategory();
    void jumpLabelsFollowListedNames();
    void emptyFavoritesDisableEveryLabel();
    void choosingShownCategoryRebuilds();
    void removeSelectedFont_data();
    void removeSelectedFont();
    void symbolOnlyForTrueType();
};

void TestCategories::realFontsByCategory_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("notListed");
    QTest::newRow("truetype") << 0 << QStringList{"DejaVu Sans", "Wingdings", "Tahoma"}
                              << QStringList{"Nimbus Sans", "Courier", "Lucida"};
    QTest::newRow("device") << 1 << QStringList{"Nimbus Sans", "C059"}
                            << QStringList{"DejaVu Sans", "Courier", "Wingdings"};
    QTest::newRow("symbol") << 2 << QStringList{"Wingdings", "Webdings", "Marlett"}
                            << QStringList{"DejaVu Sans", "Nimbus Sans", "Courier"};
    QTest::newRow("raster") << 3 << QStringList{"Courier", "Lucida", "System"}
                            << QStringList{"DejaVu Sans", "Nimbus Sans", "Wingdings"};
}

void TestCategories::realFontsByCategory() {
    QFETCH(int, category);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, notListed);
    FontconfigLibrary library;
    TestApp app({.real = {.catalogue = std::make_unique<FontconfigCatalogue>(library)}});
    frmTypeloom &form = app.form();
    form.optSymF(category)->setValue(true);

    for (const QString &name : listed)
        QVERIFY2(form.fntLst->findStringExact(name) > -1, qPrintable(name));
    for (const QString &name : notListed)
        QVERIFY2(form.fntLst->findStringExact(name) == -1, qPrintable(name));
    const QStringList items = form.fntLst->items();
    QCOMPARE(QSet<QString>(items.cbegin(), items.cend()).size(), items.size());
    QCOMPARE(heading(form), QStringLiteral("Fonts - %1").arg(items.size()));
    for (const QString &name : items)
        QVERIFY2(!name.contains(QLatin1Char('[')), qPrintable(name));
}

void TestCategories::jumpLabelsFollowListedNames() {
    TestApp app({.families = {{"apple", kTT, false},
                              {"9 Lives", kTT, false},
                              {"Zed", kTT, false},
                              {"@Vertical", kTT, false},
                              {"Bitmap", FontType::kRaster, false}}});
    frmTypeloom &form = app.form();
    app.app().categories().SelectCategory(0);

    QCOMPARE(form.fntLst->items(), QStringList({"9 Lives", "@Vertical", "apple", "Zed"}));
    for (int i = 0; i < 36; ++i) {
        const bool expected = i == 9 || i == 10 || i == 35;
        QCOMPARE(labelAvailable(form, i), expected);
    }
}

void TestCategories::emptyFavoritesDisableEveryLabel() {
    TestApp app({.families = {{"Arial", kTT, false}}});
    frmTypeloom &form = app.form();
    app.app().categories().SelectCategory(0);
    form.optSymF(4)->setValue(true);
    QCOMPARE(form.fntLst->listCount(), 0);
    QCOMPARE(heading(form), QStringLiteral("Fonts - 0"));
    for (int i = 0; i < 36; ++i) {
        QVERIFY(!form.lblF(i)->isEnabled());
        QCOMPARE(form.lblF(i)->backColor(), QPalette().color(QPalette::Button));
    }
    QCOMPARE(app.catalogue().enumerationCount(), 1);
    QCOMPARE(modsprFnts::FontCategory, qint16(0));
}

void TestCategories::choosingShownCategoryRebuilds() {
    auto watching = std::make_unique<WatchingCatalogue>(
        QList<FontFamilyRecord>{{"Arial", kTT, false}, {"Courier New", kTT, false}});
    WatchingCatalogue &catalogue = *watching;
    TestApp app({.real = {.catalogue = std::move(watching)}});
    frmTypeloom &form = app.form();
    catalogue.heading = form.lblDum(1);
    form.optSymF(0)->setValue(true);
    QCOMPARE(catalogue.headingDuringFill, QStringLiteral("Loading..."));
    form.fntLst->setListIndex(1);
    form.lstQM->addItem(QStringLiteral("Courier New"));
    catalogue.setFamilies(
        {{"Arial", kTT, false}, {"Courier New", kTT, false}, {"Bahn", kTT, false}});

    form.optSymF(0)->click();
    QCOMPARE(catalogue.enumerationCount(), 2);
    QCOMPARE(form.fntLst->items(), QStringList({"Arial", "Bahn", "Courier New"}));
    QCOMPARE(form.fntLst->listIndex(), -1);
    QCOMPARE(form.lstQM->listCount(), 0);
    QCOMPARE(heading(form), QStringLiteral("Fonts - 3"));
}

void TestCategories::removeSelectedFont_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("listLeft");
    QTest::addColumn<QStringList>("favoritesLeft");

    // Favourites: alpha, Bravo, Charlie. TrueType: ALPHA, Bravo, Delta.
    const QStringList favorites{"alpha", "Bravo", "Charlie"};
    QTest::newRow("favourite while favourites shown")
        << 4 << "Bravo" << QStringList{"alpha", "Charlie"} << QStringList{"alpha", "Charlie"};
    // The favourites are searched without regard to case.
    QTest::newRow("favourite while TrueType shown")
        << 0 << "ALPHA" << QStringList{"Bravo", "Delta"} << QStringList{"Bravo", "Charlie"};
    QTest::newRow("not a favourite") << 0 << "Delta" << QStringList{"ALPHA", "Bravo"} << favorites;
    QTest::newRow("nothing selected")
        << 0 << "" << QStringList{"ALPHA", "Bravo", "Delta"} << favorites;
}

void TestCategories::removeSelectedFont() {
    QFETCH(int, category);
    QFETCH(QString, selected);
    TestApp app(
        {.families = {{"Delta", kTT, false}, {"Bravo", kTT, false}, {"ALPHA", kTT, false}}});
    frmTypeloom &form = app.form();
    form.List1->addItems({"Bravo", "alpha", "Charlie"});
    form.optSymF(category)->setValue(true);
    form.fntLst->setListIndex(form.fntLst->findStringExact(selected));

    app.app().categories().RemoveSelectedFont();
    QFETCH(QStringList, listLeft);
    QCOMPARE(form.fntLst->items(), listLeft);
    QTEST(form.List1->items(), "favoritesLeft");
    QCOMPARE(heading(form), QStringLiteral("Fonts - %1").arg(listLeft.size()));
}

void TestCategories::symbolOnlyForTrueType() {
    const FontFamilyRecord symbolTrueType{"Sym TT", kTT, true};
    const FontFamilyRecord symbolRaster{"Sym Raster", FontType::kRaster, true};
    const FontFamilyRecord symbolDevice{"Sym Device", FontType::kDevice, true};
    const FontFamilyRecord noKind{"No Kind", 0, false};
    for (qint16 category = 0; category < 4; ++category) {
        QCOMPARE(modsprFnts::belongsToCategory(symbolTrueType, kTT, category),
                 category == 0 || category == 2);
        QCOMPARE(modsprFnts::belongsToCategory(symbolRaster, FontType::kRaster, category),
                 category == 3);
        QCOMPARE(modsprFnts::belongsToCategory(symbolDevice, FontType::kDevice, category),
                 category == 1);
        QVERIFY(!modsprFnts::belongsToCategory(noKind, 0, category));
    }
}

QTEST_MAIN(TestCategories)
#include "tst_categories.moc"
