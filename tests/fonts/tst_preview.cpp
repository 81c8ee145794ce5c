// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/categorycontroller.h"
#include "fonts/fontfixtures.h"
#include "support/testapp.h"

#include <QFile>
#include <QTest>

using namespace Typeloom;

namespace {

constexpr auto kFullSample = "Sample\n0123456789\nQWERTY\nqwerty\nAaBbCcDdEe\n"
                             "FfGgHhIiJj\nKkLlMmNnOo\nPpQqRrSsTt\nUuVvWwXxYyZz";

// The program, checking fonts against the fixture fonts.
struct Window {
    TestApp app{{.real = TestApp::realFonts(ProgramFonts::instance().fonts())}};
    // Has to stay below app: members are initialised in the order they are declared, and this
    // reference is taken from app.
    frmTypeloom &form = app.form();

    // An unset caption reads as empty, so a comparison with QString() passes for a missing caption
    // as well as for an empty one.
    QString caption() const { return form.lblS->caption().value_or(QString()); }
    // Selects `name` in the list, which raises its Click like a mouse click.
    void select(ListBox *list, const QString &name) {
        // The name must already be in the list, since a miss gives no usable index.
        list->setListIndex(list->findStringExact(name));
    }
};

} // namespace

class TestPreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void previewShowsFamilyAtSizeWithStyles_data();
    void previewShowsFamilyAtSizeWithStyles();
    void stylesApplyToPreviewOnly();
    void sizeFollowsScrollBar_data();
    void sizeFollowsScrollBar();
    void arrowKeysPreviewEachEntry();
    void fontNotInstalledOffersRemoval_data();
    void fontNotInstalledOffersRemoval();
    void corruptFontFileIsReported_data();
    void corruptFontFileIsReported();
    void failureFromQuickMatchListIsSilent();
    void sampleStaysInItsOwnArea_data();
    void sampleStaysInItsOwnArea();
    void fileChangedWhileShownDropsTheFont_data();
    void fileChangedWhileShownDropsTheFont();
};

// Both lists go through the same checks, because a selection in either has to give the same
// preview.
void TestPreview::previewShowsFamilyAtSizeWithStyles_data() {
    QTest::addColumn<QString>("listName");
    QTest::newRow("font list") << "fntLst";
    QTest::newRow("quick-match list") << "lstQM";
}

void TestPreview::previewShowsFamilyAtSizeWithStyles() {
    QFETCH(QString, listName);
    Window w;
    auto *list = dynamic_cast<ListBox *>(w.form.control(listName));
    QVERIFY(list);
    list->addItems({"DejaVu Sans", "DejaVu Serif"});
    // Size and styles chosen while nothing is previewed take effect at the preview.
    QVERIFY(w.form.vscVS->setValueChecked(33));
    w.form.chkItalic->setValue(true);
    QVERIFY(!w.form.cmdOKC(1)->isEnabled());
    const QString ownText = w.form.txtT->text();

    w.select(list, "DejaVu Serif");

    QCOMPARE(w.caption(), kFullSample);
    QVERIFY(w.form.cmdOKC(1)->isEnabled());
    const QFont preview = w.form.lblS->font();
    QCOMPARE(preview.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(QFontInfo(preview).family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(preview.pointSize(), 33);
    QVERIFY(preview.italic());
    QVERIFY(!preview.bold());
    const QFont own = w.form.txtT->font();
    QCOMPARE(own.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(own.pointSize(), 33);
    QVERIFY(!own.italic());
    QCOMPARE(w.form.txtT->text(), ownText);
    QVERIFY(w.app.messageBox().shown().isEmpty());
}

void TestPreview::stylesApplyToPreviewOnly() {
    Window w;
    w.form.fntLst->addItems({"DejaVu Sans", "DejaVu Serif"});
    w.select(w.form.fntLst, "DejaVu Sans");
    // Styles are put on txtT by hand so that the next selection has something to reset. On a plain
    // font the checks below would pass even if nothing were reset.
    QFont ownStyled = w.form.txtT->font();
    ownStyled.setBold(true);
    ownStyled.setItalic(true);
    w.form.txtT->setFont(ownStyled);

    w.form.chkBold->setValue(true);
    QVERIFY(w.form.lblS->font().bold());
    QVERIFY(!w.form.lblS->font().italic());
    w.select(w.form.fntLst, "DejaVu Serif");

    // chkBold is still ticked, so bold carries over to the new family on lblS, while txtT has lost
    // the styles it was given above.
    QVERIFY(w.form.lblS->font().bold());
    QVERIFY(!w.form.txtT->font().bold());
    QVERIFY(!w.form.txtT->font().italic());
    w.form.chkBold->setValue(false);
    w.form.chkItalic->setValue(true);
    QVERIFY(!w.form.lblS->font().bold());
    QVERIFY(w.form.lblS->font().italic());
    QVERIFY(!w.form.txtT->font().italic());
    QCOMPARE(w.form.lblS->font().family(), QStringLiteral("DejaVu Serif"));
}

// Each size is reached by setting the value and by moving a held thumb, because a Qt slider emits
// sliderMoved only while the thumb is down.
void TestPreview::sizeFollowsScrollBar_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("dragged");
    QTest::newRow("2 by code") << 2 << false;
    QTest::newRow("80 by code") << 80 << false;
    QTest::newRow("2 while dragging") << 2 << true;
    QTest::newRow("80 while dragging") << 80 << true;
}

void TestPreview::sizeFollowsScrollBar() {
    QFETCH(int, size);
    QFETCH(bool, dragged);
    Window w;
    w.form.fntLst->addItem("DejaVu Sans");
    w.select(w.form.fntLst, "DejaVu Sans");

    if (dragged) {
        // Moving the thumb while it is held: the size must follow before release.
        w.form.vscVS->setSliderDown(true);
        w.form.vscVS->setSliderPosition(size);
    } else {
        QVERIFY(w.form.vscVS->setValueChecked(size));
    }

    QCOMPARE(w.form.lblS->font().pointSize(), size);
    QCOMPARE(w.form.lblVS->caption(), QString::number(size));
    QCOMPARE(w.form.txtT->font().pointSize(), size);
    QCOMPARE(w.form.lblS->font().family(), QStringLiteral("DejaVu Sans"));
    // Letting go of the thumb must leave the size as it is. In the rows set by code the thumb was
    // never down, so this call changes nothing there.
    w.form.vscVS->setSliderDown(false);
    QCOMPARE(w.form.lblS->font().pointSize(), size);
}

// Starts on entry 0 and presses Down twice: the first press must preview DejaVu Serif, the second
// Tahoma. The font is compared after each press, so an entry passed over without a preview is
// noticed.
void TestPreview::arrowKeysPreviewEachEntry() {
    Window w;
    w.form.fntLst->addItems({"DejaVu Sans", "DejaVu Serif", "Tahoma"});
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.form.fntLst->setFocus();
    w.form.fntLst->setListIndex(0);

    for (const QString &expected : {QStringLiteral("DejaVu Serif"), QStringLiteral("Tahoma")}) {
        QTest::keyClick(w.form.fntLst, Qt::Key_Down);
        QCOMPARE(w.form.lblS->font().family(), expected);
    }
}

// The heading counts the names left: two favourites less the removed one give "Fonts - 1", and
// keeping both gives "Fonts - 2".
void TestPreview::fontNotInstalledOffersRemoval_data() {
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<QStringList>("listedAfter");
    QTest::addColumn<QString>("heading");
    QTest::newRow("yes removes it") << true << QStringList{"DejaVu Sans"} << "Fonts - 1";
    QTest::newRow("no keeps it") << false << QStringList{"DejaVu Sans", "Gone Grotesk"}
                                 << "Fonts - 2";
}

void TestPreview::fontNotInstalledOffersRemoval() {
    QFETCH(bool, answerYes);
    QFETCH(QStringList, listedAfter);
    QFETCH(QString, heading);
    // A favourite whose font was uninstalled since it was added.
    Window w;
    w.form.List1->addItems({"DejaVu Sans", "Gone Grotesk"});
    // Category 4 fills fntLst from List1, which is why the selections below find the names there
    // although only List1 was given them.
    w.app.app().categories().SelectCategory(4);
    // A good preview comes first, so that the failure has a caption and an enabled control to
    // clear and an earlier font to keep.
    w.select(w.form.fntLst, "DejaVu Sans");
    // Must be set before the failing selection, because the box is shown and answered inside that
    // call.
    w.app.messageBox().setAnswer(answerYes ? MessageBox::Answer::Yes : MessageBox::Answer::No);

    w.select(w.form.fntLst, "Gone Grotesk");

    QCOMPARE(w.app.messageBox().shown().size(), 1);
    const FakeMessageBox::Shown &box = w.app.messageBox().shown().first();
    // The error number and the sentence after it depend on the failure. The text around them is
    // the same as in corruptFontFileIsReported, where the number is 1002.
    QCOMPARE(box.text, QStringLiteral("Error displaying font name -->  ' Gone Grotesk '\n\n"
                                      "ERROR: 1001\n"
                                      "The font family \"Gone Grotesk\" is not installed.\n\n\n"
                                      "Most probable cause:\n"
                                      "You have uninstalled a font you once had on your system.\n"
                                      "Would you like to remove the font name from the list now?"));
    QCOMPARE(box.title, QStringLiteral("Font Error"));
    QCOMPARE(box.buttons, MessageBox::Buttons::YesNo);
    QCOMPARE(box.icon, MessageBox::Icon::Warning);
    QCOMPARE(box.parent, &w.form);

    // Yes has to take the name out of List1 too; left there, it would come back the next time the
    // category is chosen.
    QCOMPARE(w.form.fntLst->items(), listedAfter);
    QCOMPARE(w.form.List1->items(), listedAfter);
    QCOMPARE(w.form.lblDum(1)->caption(), heading);
    QCOMPARE(w.caption(), QString());
    QVERIFY(!w.form.cmdOKC(1)->isEnabled());
    // The preview label keeps the last font that could be applied.
    QCOMPARE(w.form.lblS->font().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(w.form.txtT->font().family(), QStringLiteral("DejaVu Sans"));
}

void TestPreview::corruptFontFileIsReported_data() {
    QTest::addColumn<bool>("glyphsOnly");
    // In these texts %1 is the family and %2 the file, so the arguments are passed in that order
    // although the sentence names the file first.
    QTest::addColumn<QString>("description");
    QTest::newRow("cut in its table directory")
        << false << "The font file \"%2\" of the family \"%1\" could not be loaded.";
    // The font opens; Qt would draw blank text and a blank map.
    QTest::newRow("glyph table cut off")
        << true
        << "The glyphs of the font file \"%2\" of the family \"%1\" cannot be read; the file "
           "is damaged.";
}

void TestPreview::corruptFontFileIsReported() {
    QFETCH(bool, glyphsOnly);
    QFETCH(QString, description);
    const InstalledFontCopy font;
    QVERIFY(font.isValid());
    Window w;
    w.form.fntLst->addItems({"DejaVu Serif", font.family()});
    w.select(w.form.fntLst, "DejaVu Serif");

    // The file is damaged only now, with the window running and another font shown, so the failure
    // has to be found when the family is selected.
    QVERIFY(glyphsOnly ? font.cutGlyphTable() : font.truncate(100));
    w.select(w.form.fntLst, font.family());

    QCOMPARE(w.app.messageBox().shown().size(), 1);
    QCOMPARE(w.app.messageBox().shown().first().text,
             QStringLiteral("Error displaying font name -->  ' %1 '\n\nERROR: 1002\n")
                     .arg(font.family()) +
                 description.arg(font.family(), font.filePath()) +
                 QStringLiteral("\n\n\nMost probable cause:\n"
                                "You have uninstalled a font you once had on your system.\n"
                                "Would you like to remove the font name from the list now?"));
    QCOMPARE(w.caption(), QString());
    QCOMPARE(w.form.lblS->font().family(), QStringLiteral("DejaVu Serif"));
    QVERIFY(w.form.fntLst->findStringExact(font.family()) > -1);
}

// A rewritten file is still there and gives FileChanged; a deleted one gives NotInstalled, the
// same code as a family that was never installed.
void TestPreview::fileChangedWhileShownDropsTheFont_data() {
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<int>("code");
    QTest::newRow("newer version copied over it") << false << int(FontApplyError::FileChanged);
    QTest::newRow("deleted") << true << int(FontApplyError::NotInstalled);
}

// The file of the font being shown changes or goes: the preview empties and
// the user's text leaves the font before Qt would read a changed file through
// its stale copy. The preview label keeps the name, so Copy Font Name copies
// the font the user chose, and showing it again gives the Font Error.
void TestPreview::fileChangedWhileShownDropsTheFont() {
    QFETCH(bool, deleted);
    QFETCH(int, code);
    const InstalledFontCopy font;
    QVERIFY(font.isValid());
    Window w;
    w.form.fntLst->addItems({"DejaVu Serif", font.family()});
    w.select(w.form.fntLst, font.family());
    QCOMPARE(w.form.txtT->font().family(), font.family());

    QVERIFY(deleted ? font.remove() : font.append(16));
    // No call in the test tells the window about the file; it notices by itself a little later.
    // QTRY_COMPARE keeps the event loop running until then, and the plain checks below rely on
    // that wait.
    QTRY_COMPARE(w.caption(), QString());
    QCOMPARE(w.form.lblS->font().family(), font.family());
    QVERIFY(w.form.txtT->font().family() != font.family());
    QVERIFY(!w.form.cmdOKC(1)->isEnabled());
    // Dropping the font is silent; the box appears only when the family is selected again further
    // down.
    QVERIFY(w.app.messageBox().shown().isEmpty());
    w.form.cmdCopy->click();
    QCOMPARE(w.app.clipboard().text(), std::optional<QString>(font.family()));

    // Another font is selected in between so that going back to the dropped one is a change of
    // entry.
    w.select(w.form.fntLst, "DejaVu Serif");
    w.select(w.form.fntLst, font.family());
    QCOMPARE(w.app.messageBox().shown().size(), 1);
    QVERIFY(
        w.app.messageBox().shown().first().text.contains(QStringLiteral("ERROR: %1").arg(code)));
}

void TestPreview::failureFromQuickMatchListIsSilent() {
    Window w;
    w.form.lstQM->addItems({"DejaVu Sans", "Gone Grotesk"});
    w.select(w.form.lstQM, "DejaVu Sans");
    w.form.chkBold->setValue(true);
    // Fonts out of step with the controls show whether the steps after the
    // failing one still run.
    QFont stale = w.form.lblS->font();
    stale.setBold(false);
    stale.setPointSize(50);
    w.form.lblS->setFont(stale);
    QFont styledOwn = w.form.txtT->font();
    styledOwn.setItalic(true);
    w.form.txtT->setFont(styledOwn);

    w.select(w.form.lstQM, "Gone Grotesk");

    QVERIFY(w.app.messageBox().shown().isEmpty());
    QCOMPARE(w.caption(), kFullSample);
    QVERIFY(w.form.cmdOKC(1)->isEnabled());
    QCOMPARE(w.form.lblS->font().family(), QStringLiteral("DejaVu Sans"));
    QVERIFY(w.form.lblS->font().bold());
    QCOMPARE(w.form.lblS->font().pointSize(), w.form.vscVS->value());
    QCOMPARE(w.form.txtT->font().family(), QStringLiteral("DejaVu Sans"));
    QVERIFY(!w.form.txtT->font().italic());
    QCOMPARE(w.form.lstQM->listCount(), 2);
}

void TestPreview::sampleStaysInItsOwnArea_data() {
    QTest::addColumn<int>("size");
    // At 18 points the last line is wider than the area; from 34 to 44 the
    // nine lines reach the detail panel.
    for (const int size : {18, 34, 39, 44, 80})
        QTest::addRow("%d points", size) << size;
}

// The sample is drawn right of txtT, left of the size bar and above the
// detail panel, never over the jump labels, the size bar or the Bold and
// Italic boxes.
void TestPreview::sampleStaysInItsOwnArea() {
    QFETCH(int, size);
    Window w;
    w.app.showStarted();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    // The sample in a colour nothing else in the window has.
    QPalette marked = w.form.lblS->palette();
    marked.setColor(QPalette::WindowText, Qt::red);
    w.form.lblS->setPalette(marked);
    QVERIFY(w.form.vscVS->setValueChecked(size));
    w.select(w.form.fntLst, "DejaVu Sans");
    QCOMPARE(w.caption(), kFullSample);

    const auto inWindow = [&w](const QWidget *widget) {
        return QRect(widget->mapTo(&w.form, QPoint(0, 0)), widget->size());
    };
    const QRect area(QPoint(inWindow(w.form.txtT).right() + 1, inWindow(w.form.lblS).top()),
                     QPoint(inWindow(w.form.vscVS).left() - 1,
                            inWindow(w.form.fraA(frmTypeloom::DetailPanel)).top() - 1));
    QList<QPair<QString, QRect>> neighbours{{"vscVS", inWindow(w.form.vscVS)},
                                            {"chkBold", inWindow(w.form.chkBold)},
                                            {"chkItalic", inWindow(w.form.chkItalic)},
                                            {"txtT", inWindow(w.form.txtT)}};
    for (int i = 0; i < frmTypeloom::kJumpLabelCount; ++i)
        neighbours.append({QStringLiteral("lblF(%1)").arg(i), inWindow(w.form.lblF(i))});

    const QImage window = w.form.grab().toImage();
    int inside = 0;
    QStringList outside;
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            const QColor pixel = window.pixelColor(x, y);
            if (pixel.red() < 150 || pixel.green() > 110 || pixel.blue() > 110)
                continue;
            if (area.contains(x, y)) {
                ++inside;
                continue;
            }
            QString where = QStringLiteral("%1,%2").arg(x).arg(y);
            for (const auto &[name, place] : neighbours)
                if (place.contains(x, y))
                    where += QLatin1Char(' ') + name;
            outside.append(where);
        }
    }
    QVERIFY(inside > 0);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.mid(0, 10).join(QStringLiteral("; "))));
}

TYPELOOM_PROGRAM_FONTS_MAIN(TestPreview)
#include "tst_preview.moc"
