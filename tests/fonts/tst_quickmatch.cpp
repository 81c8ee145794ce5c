// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/quickmatch.h"
#include "fonts/categorycontroller.h"
#include "support/testapp.h"

#include <QTest>

using namespace Typeloom;

namespace {

constexpr auto kFullSample = "Sample\n0123456789\nQWERTY\nqwerty\nAaBbCcDdEe\n"
                             "FfGgHhIiJj\nKkLlMmNnOo\nPpQqRrSsTt\nUuVvWwXxYyZz";
constexpr auto kShortSample = "Sample\n0123456789\nQWERTY\nqwerty";

// The program with the font list filled directly, and every family previewable
// unless the load check is told otherwise.
struct Window {
    TestApp app;
    frmTypeloom &form = app.form();

    // The list is filled without choosing a category, so the jump labels have to be updated by
    // hand, and only once the names are in.
    explicit Window(const QStringList &fonts) {
        form.fntLst->addItems(fonts);
        app.app().categories().UpdateJumpLabels();
    }
    QString heading() const { return form.lblDum(2)->caption().value_or(QString()); }
    QString caption() const { return form.lblS->caption().value_or(QString()); }
};

// The order matters: a run is a stretch of neighbours, and the data rows count on Amber being
// entry 0, Arch 1, Arch Bold 2, Aster 3 and Bodoni 4.
QStringList listedFonts() {
    return {"Amber", "Arch", "Arch Bold", "Aster", "Bodoni"};
}

} // namespace

class TestQuickMatch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runEndsAtFirstMismatch_data();
    void runEndsAtFirstMismatch();
    void searchListsRun_data();
    void searchListsRun();
    void tickingQuickMatchRepeatsSearch();
    void jumpLabelListsCharacterAndFocusesList();
    void failingPreviewStillSetsHeading();
};

// The length counts entries from start onwards, start included, that begin with the key. From
// entry 1 with "arch", Arch and Arch Bold match and Aster ends the run, which gives 2.
void TestQuickMatch::runEndsAtFirstMismatch_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("length");

    QTest::newRow("run inside the list") << listedFonts() << 1 << "arch" << 2;
    QTest::newRow("run to the end") << listedFonts() << 4 << "B" << 1;
    QTest::newRow("case ignored") << QStringList{"arch", "ARCH BOLD", "Arch Light"} << 0 << "aRcH"
                                  << 3;
    // "Arc" cannot begin with a key of four letters, so the run ends at once with 0, although the
    // next name would match.
    QTest::newRow("name shorter than the key") << QStringList{"Arc", "Arch"} << 0 << "arch" << 0;
    // Matches after a mismatch are not looked at.
    QTest::newRow("stops at first mismatch")
        << QStringList{"Arch", "Bodoni", "Arch Bold"} << 0 << "a" << 1;
    // A start of -1, or of 5 where the last entry is 4, must give an empty run and not a read
    // outside the list.
    QTest::newRow("no start") << listedFonts() << -1 << "a" << 0;
    QTest::newRow("start past the end") << listedFonts() << 5 << "a" << 0;
}

void TestQuickMatch::runEndsAtFirstMismatch() {
    QFETCH(QStringList, names);
    QFETCH(int, start);
    QFETCH(QString, key);
    QFETCH(int, length);
    QCOMPARE(quickmatch::runLength(names, start, key), length);
}

void TestQuickMatch::searchListsRun_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wholeText");
    QTest::addColumn<QStringList>("listed");

    // Without "Quick match" the text picks the start, the first letter the end.
    QTest::newRow("ar") << "ar" << false << QStringList{"Arch", "Arch Bold", "Aster"};
    // Both "ar" rows start at Arch, leaving out Amber before it. Comparing the whole text stops at
    // Aster; comparing only "a" takes Aster in and stops at Bodoni.
    QTest::newRow("ar, quick match") << "ar" << true << QStringList{"Arch", "Arch Bold"};
    QTest::newRow("other case") << "ARCH B" << true << QStringList{"Arch Bold"};
    QTest::newRow("one letter") << "a" << false
                                << QStringList{"Amber", "Arch", "Arch Bold", "Aster"};
    QTest::newRow("last entry") << "Bod" << true << QStringList{"Bodoni"};
    // Fonts with the first letter exist, but none begins with the whole text.
    QTest::newRow("ax") << "ax" << false << QStringList{};
    QTest::newRow("unmatched") << "zz" << true << QStringList{};
    QTest::newRow("empty") << "" << false << QStringList{};
}

void TestQuickMatch::searchListsRun() {
    QFETCH(QString, text);
    QFETCH(bool, wholeText);
    QFETCH(QStringList, listed);
    Window w(listedFonts());
    w.form.chkQ->setValue(wholeText);
    // An earlier search, so that an unmatched one has something to clear.
    w.form.txtS->setText("b");
    QStringList captions;
    QObject::connect(w.form.lblS, &Label::changeRaised, [&] { captions.append(w.caption()); });

    w.form.txtS->setText(text);

    QCOMPARE(w.form.lstQM->items(), listed);
    if (listed.isEmpty()) {
        QCOMPARE(w.heading(), QStringLiteral("Font begins with:"));
        QCOMPARE(captions, QStringList{QString()});
        QVERIFY(!w.form.cmdOKC(1)->isEnabled());
    } else {
        // The heading shows the text as typed, even when only its first letter counts.
        QCOMPARE(w.heading(), QStringLiteral("Font begins with: (%1)").arg(text));
        QCOMPARE(w.form.lstQM->listIndex(), 0);
        // The short sample stands until selecting the first match previews it in full.
        QCOMPARE(captions, (QStringList{kShortSample, kFullSample}));
        QCOMPARE(w.form.lblS->font().family(), listed.first());
        QVERIFY(w.form.cmdOKC(1)->isEnabled());
    }
}

// The text stays "ar" throughout, so the counts going from 3 to 2 and back to 3 show that both
// ticking and clearing chkQ search again.
void TestQuickMatch::tickingQuickMatchRepeatsSearch() {
    Window w(listedFonts());
    w.form.txtS->setText("ar");
    QCOMPARE(w.form.lstQM->listCount(), 3);

    w.form.chkQ->setValue(true);
    QCOMPARE(w.form.lstQM->items(), (QStringList{"Arch", "Arch Bold"}));
    w.form.chkQ->setValue(false);
    QCOMPARE(w.form.lstQM->listCount(), 3);
}

// The label's own character must be searched for, not the text in txtS. "bo" would list Bodoni, so
// the four names with A prove which was used, and the typed text has to survive the click.
void TestQuickMatch::jumpLabelListsCharacterAndFocusesList() {
    Window w(listedFonts());
    w.form.show();
    w.form.activateWindow();
    // A widget has the focus only while its window is active, so the last check depends on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.form.txtS->setFocus();
    w.form.txtS->setText("bo");

    QTest::mouseClick(w.form.lblF(10), Qt::LeftButton);

    QCOMPARE(w.form.lstQM->items(), (QStringList{"Amber", "Arch", "Arch Bold", "Aster"}));
    QCOMPARE(w.heading(), QStringLiteral("Font begins with: (A)"));
    QCOMPARE(w.form.lblS->font().family(), QStringLiteral("Amber"));
    QCOMPARE(w.form.txtS->text(), QStringLiteral("bo"));
    QTRY_VERIFY(w.form.lstQM->hasFocus());
}

void TestQuickMatch::failingPreviewStillSetsHeading() {
    Window w(listedFonts());
    w.form.chkQ->setValue(true);
    // Set before the text, because the search previews its first match, Arch, straight away.
    w.app.fontCheck().setFailure("Arch", {FontApplyError::NotInstalled, "gone"});

    w.form.txtS->setText("arch");

    QCOMPARE(w.form.lstQM->items(), (QStringList{"Arch", "Arch Bold"}));
    QCOMPARE(w.heading(), QStringLiteral("Font begins with: (arch)"));
    QVERIFY(w.app.messageBox().shown().isEmpty());
    // The failing family is not applied: lblS is still in Arial, while the list and the heading
    // already show the new search.
    QCOMPARE(w.form.lblS->font().family(), QStringLiteral("Arial"));
}

QTEST_MAIN(TestQuickMatch)
#include "tst_quickmatch.moc"
