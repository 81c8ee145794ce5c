#include "core/keystroke.h"
#include "fontbackend/symbolglyph.h"
#include "storage/testfiles.h"
#include "support/testapp.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QRawFont>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>

using namespace Typeloom;

namespace {
// The window's title while the map shows a character's keystroke.
QString mapTitle(const QString &keystroke) {
    return QStringLiteral("Typeloom   Symbol -> Keystroke: ") + keystroke;
}

// The whole program over a catalogue of real fonts, its window as start-up
// leaves it.
struct Fixture {
    TestApp app{{.families = {{QStringLiteral("DejaVu Sans"), FontType::kTrueType, false},
                              {QStringLiteral("Wingdings"), FontType::kTrueType, true},
                              {QStringLiteral("Nimbus Sans"), FontType::kDevice, false},
                              {QStringLiteral("Fixed"), FontType::kRaster, false},
                              {QStringLiteral("MS Sans Serif"), FontType::kRaster, false}}}};
    frmTypeloom &form = app.form();

    Fixture() {
        app.showStarted();
        (void)QTest::qWaitForWindowActive(&form);
    }

    void previewFont(const QString &family) {
        form.fntLst->setListIndex(form.fntLst->findStringExact(family));
    }
    void openMap(const QString &family = QStringLiteral("DejaVu Sans")) {
        previewFont(family);
        QTest::mouseClick(form.cmdOKC(1), Qt::LeftButton);
    }
    bool mapShown() const {
        return form.fraA(1)->isVisible() && form.fraA(1)->isEnabled() &&
               !form.fraA(0)->isVisible() && !form.fraA(0)->isEnabled();
    }
    bool mainShown() const {
        return form.fraA(0)->isVisible() && form.fraA(0)->isEnabled() &&
               !form.fraA(1)->isVisible() && !form.fraA(1)->isEnabled();
    }
    // Opens the View menu from the menu bar with Alt+V and picks the entry by its
    // mnemonic, as a user at the keyboard would; false when that cannot be done.
    [[nodiscard]] bool chooseFromViewMenu(int entry) {
        QTest::keyClick(&form, Qt::Key_V, Qt::AltModifier);
        QMenu *menu = form.mnuView->menu();
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
            return false;
        const QString caption = form.mnuViews(entry)->caption().value_or(QString());
        const QChar mnemonic = caption.at(caption.indexOf(QLatin1Char('&')) + 1);
        QTest::keyClick(menu, mnemonic.toLatin1());
        return QTest::qWaitFor([menu] { return !menu->isVisible(); });
    }
    void setMapSize(int points, bool dragged) {
        if (dragged)
            form.hscF->setSliderDown(true);
        QVERIFY(form.hscF->setValueChecked(points));
    }
};

int itemsPerColumn(const ListBox &list) {
    const int top = list.visualRect(list.model()->index(0, 0)).top();
    int row = 1;
    while (row < list.listCount() && list.visualRect(list.model()->index(row, 0)).top() > top)
        ++row;
    return row;
}
} // namespace

class TestCharMap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keystrokeHint_data();
    void keystrokeHint();
    void enteringBuildsTheMapOfThePreviewedFont();
    void itemTexts_data();
    void itemTexts();
    void keysAndMouseMoveTheHint();
    void okRestoresCaptionAndReentryRebuilds();
    void sizeRule_data();
    void sizeRule();
    void sizeBarKeys_data();
    void sizeBarKeys();
    void startUpSizesTheMap();
    void columnsRunDownThenAcross();
    void symbolFontGlyphs_data();
    void symbolFontGlyphs();
    void mapDrawsOnlyTheFontsOwnGlyphs_data();
    void mapDrawsOnlyTheFontsOwnGlyphs();
    void noPreviewNoMap();
    void categoryFromViewMenuKeepsTheMap_data();
    void categoryFromViewMenuKeepsTheMap();
    void mapButtons();
};

// The title names the keystroke of the selected character, in both Alt forms;
// the keystroke rule itself is tst_keystroke's.
void TestCharMap::keystrokeHint_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("keystroke");
    QTest::newRow("delete") << 127 << "Alt+127";
    QTest::newRow("euro") << 128 << "Alt+0128";
}

void TestCharMap::keystrokeHint() {
    QFETCH(int, code);
    QFETCH(QString, keystroke);
    Fixture f;
    f.openMap();
    f.form.lstChrs->setListIndex(code - 32);
    QCOMPARE(f.form.windowTitle(), mapTitle(keystroke));
}

void TestCharMap::enteringBuildsTheMapOfThePreviewedFont() {
    Fixture f;
    f.form.chkBold->setValue(true);
    f.form.chkItalic->setValue(true);
    f.openMap(QStringLiteral("DejaVu Sans"));

    QVERIFY(f.mapShown());
    QCOMPARE(QApplication::focusWidget(), f.form.lstChrs);
    QCOMPARE(f.form.lstChrs->listIndex(), 0);
    QCOMPARE(f.form.windowTitle(), QStringLiteral("Typeloom   Symbol -> Keystroke: Spacebar"));
    QCOMPARE(f.form.lstChrs->listCount(), 224);
    const QFont font = f.form.lstChrs->font();
    QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
    QVERIFY(!font.bold());
    QVERIFY(!font.italic());
    // The size belongs to the size rule, which has not run yet.
    QCOMPARE(font.pointSizeF(), 8.25);
}

void TestCharMap::itemTexts_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("item");
    QTest::newRow("space") << 32 << " ";
    QTest::newRow("A") << 65 << "A";
    QTest::newRow("delete") << 127 << QString(QChar(0x7F));
    QTest::newRow("euro") << 128 << "€";
    QTest::newRow("unassigned 0x81") << 0x81 << QString(QChar(0x81));
    QTest::newRow("Z caron") << 0x9E << "ž";
    QTest::newRow("no-break space") << 160 << QString(QChar(0xA0));
    QTest::newRow("y diaeresis") << 255 << "ÿ";
}

void TestCharMap::itemTexts() {
    QFETCH(int, code);
    Fixture f;
    f.openMap();
    QTEST(f.form.lstChrs->list(code - 32), "item");
}

void TestCharMap::keysAndMouseMoveTheHint() {
    Fixture f;
    f.openMap();
    ListBox *list = f.form.lstChrs;
    const int perColumn = itemsPerColumn(*list);
    QVERIFY(perColumn > 1 && perColumn < 224);

    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(f.form.windowTitle(), mapTitle("!"));
    QTest::keyClick(list, Qt::Key_Right);
    QCOMPARE(list->listIndex(), 1 + perColumn);
    QCOMPARE(f.form.windowTitle(), mapTitle(keystrokeText(33 + perColumn)));
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(f.form.windowTitle(), mapTitle("Alt+0255"));

    const QModelIndex copyright = list->model()->index(169 - 32, 0);
    list->scrollTo(copyright);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(copyright).center());
    QCOMPARE(list->listIndex(), 169 - 32);
    QCOMPARE(f.form.windowTitle(), mapTitle("Alt+0169"));
}

void TestCharMap::okRestoresCaptionAndReentryRebuilds() {
    Fixture f;
    f.openMap(QStringLiteral("DejaVu Sans"));
    f.form.lstChrs->setListIndex(169 - 32);

    QTest::mouseClick(f.form.cmdOKC(2), Qt::LeftButton);
    QCOMPARE(f.form.windowTitle(), QStringLiteral("Typeloom"));
    QVERIFY(f.mainShown());
    QCOMPARE(f.form.lstChrs->listCount(), 224);
    QCOMPARE(f.form.lstChrs->listIndex(), 169 - 32);

    // A size chosen behind the main view is the size the rebuilt map keeps.
    QVERIFY(f.form.hscF->setValueChecked(30));
    f.openMap(QStringLiteral("Wingdings"));
    QVERIFY(f.mapShown());
    QCOMPARE(f.form.lstChrs->font().family(), QStringLiteral("Wingdings"));
    QCOMPARE(f.form.lstChrs->font().pointSize(), 30);
    QCOMPARE(f.form.lstChrs->columns(), 12);
    QCOMPARE(f.form.lstChrs->listCount(), 224);
    QCOMPARE(f.form.lstChrs->listIndex(), 0);
    QCOMPARE(f.form.windowTitle(), mapTitle("Spacebar"));
}

void TestCharMap::sizeRule_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("dragged");
    QTest::addColumn<bool>("mapShown");
    QTest::addColumn<int>("columns");
    QTest::newRow("8, back from 9") << 8 << false << true << 16;
    QTest::newRow("20") << 20 << false << false << 16;
    QTest::newRow("21 dragged") << 21 << true << true << 12;
    QTest::newRow("40") << 40 << false << true << 12;
    QTest::newRow("41 dragged") << 41 << true << false << 10;
    QTest::newRow("60") << 60 << false << false << 10;
    QTest::newRow("61") << 61 << false << true << 8;
    QTest::newRow("80 dragged") << 80 << true << true << 8;
}

void TestCharMap::sizeRule() {
    QFETCH(int, points);
    QFETCH(bool, dragged);
    QFETCH(bool, mapShown);
    Fixture f;
    if (mapShown)
        f.openMap();
    if (points == 8)
        QVERIFY(f.form.hscF->setValueChecked(9));
    // The label is the rule's last step: when it changes, the list is sized.
    std::pair<int, int> listWhenLabelled;
    connect(f.form.lblSize, &Label::changeRaised, this, [&] {
        listWhenLabelled = {f.form.lstChrs->columns(), f.form.lstChrs->font().pointSize()};
    });
    f.setMapSize(points, dragged);

    QTEST(f.form.lstChrs->columns(), "columns");
    QCOMPARE(f.form.lstChrs->font().pointSize(), points);
    QCOMPARE(f.form.lblSize->caption(), QStringLiteral("Font Size: %1").arg(points));
    QCOMPARE(listWhenLabelled, std::make_pair(f.form.lstChrs->columns(), points));
    QCOMPARE(f.mapShown(), mapShown);
}

void TestCharMap::sizeBarKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("points"); // from 20
    QTest::newRow("Right") << int(Qt::Key_Right) << 21;
    QTest::newRow("Up") << int(Qt::Key_Up) << 21;
    QTest::newRow("Left") << int(Qt::Key_Left) << 19;
    QTest::newRow("Down") << int(Qt::Key_Down) << 19;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 21;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 19;
}

// Right and Up make the map larger, as the bar's thumb moves right.
void TestCharMap::sizeBarKeys() {
    QFETCH(int, key);
    QFETCH(int, points);
    Fixture f;
    f.openMap();
    QVERIFY(f.form.hscF->setValueChecked(20));
    f.form.hscF->setFocus();
    QVERIFY(f.form.hscF->hasFocus());

    QTest::keyClick(f.form.hscF, Qt::Key(key));
    QCOMPARE(f.form.hscF->value(), points);
    QCOMPARE(f.form.lblSize->caption(), QStringLiteral("Font Size: %1").arg(points));
}

void TestCharMap::startUpSizesTheMap() {
    QTemporaryDir dataHome;
    const QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    const auto restoreDataHome =
        qScopeGuard([&previousDataHome] { qputenv("XDG_DATA_HOME", previousDataHome); });
    const QString storage = dataHome.filePath(QStringLiteral("Corvane Software/Typeloom"));
    QVERIFY(QDir().mkpath(storage));
    QVERIFY(testFiles::writeBytes(storage + QStringLiteral("/Settings.ini"),
                                  "[Settings]\r\nhscF=45\r\n"));

    TestApp app({.load = true});

    // The restored size reaches the map before it is ever shown.
    frmTypeloom &form = app.form();
    QCOMPARE(form.hscF->value(), 45);
    QCOMPARE(form.lstChrs->columns(), 10);
    QCOMPARE(form.lstChrs->font().pointSize(), 45);
    QCOMPARE(form.lblSize->caption(), QStringLiteral("Font Size: 45"));
}

void TestCharMap::columnsRunDownThenAcross() {
    Fixture f;
    f.openMap();
    ListBox *list = f.form.lstChrs;
    for (int points : {9, 80}) {
        QVERIFY(f.form.hscF->setValueChecked(points));
        QApplication::processEvents();
        const int width = list->viewport()->width() / list->columns();
        const int perColumn = itemsPerColumn(*list);
        const QRect first = list->visualRect(list->model()->index(0, 0));
        const QRect second = list->visualRect(list->model()->index(1, 0));
        const QRect nextColumn = list->visualRect(list->model()->index(perColumn, 0));
        QCOMPARE(first.width(), width);
        QCOMPARE(second.left(), first.left());
        QVERIFY(second.top() > first.top());
        QCOMPARE(nextColumn.top(), first.top());
        QCOMPARE(nextColumn.left(), first.left() + width);
        // A row holds a whole line of the map font.
        QVERIFY(first.height() >= list->fontMetrics().height());
    }
    // At 80 points the columns do not fit: the last character is reached sideways.
    list->setListIndex(223);
    QApplication::processEvents();
    QVERIFY(list->horizontalScrollBar()->value() > 0);
    QVERIFY(list->viewport()->rect().contains(list->visualRect(list->model()->index(223, 0))));
}

void TestCharMap::symbolFontGlyphs_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("drawn");
    // Wine's Wingdings holds 0x9E (a small dot) and 0xA1 (a circle), not 0x80.
    QTest::newRow("symbol font, 0x9E") << "Wingdings" << 0x9E << QString(QChar(0xF09E));
    QTest::newRow("symbol font, 0xA1") << "Wingdings" << 0xA1 << QString(QChar(0xA1));
    QTest::newRow("symbol font lacks 0x80") << "Wingdings" << 0x80 << "€";
    QTest::newRow("text font, 0x9E") << "DejaVu Sans" << 0x9E << "ž";
}

void TestCharMap::symbolFontGlyphs() {
    QFETCH(QString, family);
    QFETCH(int, code);
    QFETCH(QString, drawn);
    QFont font(family);
    font.setPointSize(20);
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY(raw.isValid());
    QCOMPARE(glyphTextOfCode(code, raw), drawn);

    Fixture f;
    f.openMap(family);
    const QString item = f.form.lstChrs->list(code - 32);
    auto *delegate = qobject_cast<QStyledItemDelegate *>(f.form.lstChrs->itemDelegate());
    QVERIFY(delegate);
    QCOMPARE(delegate->displayText(item, QLocale()), drawn);
}

void TestCharMap::mapDrawsOnlyTheFontsOwnGlyphs_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("ownGlyphsOnly");
    QTest::newRow("outline font") << "DejaVu Sans" << 0 << true;
    QTest::newRow("symbol font") << "Wingdings" << 0 << true;
    // Qt reads no characters from Windows .fon files; only fallback fonts show them.
    QTest::newRow("unreadable bitmap font") << "MS Sans Serif" << 3 << false;
}

// A character the font lacks must not be drawn from another font, or the map
// would show the user characters that the font does not have.
void TestCharMap::mapDrawsOnlyTheFontsOwnGlyphs() {
    QFETCH(QString, family);
    QFETCH(int, category);
    Fixture f;
    f.form.optSymF(category)->setValue(true);
    f.openMap(family);
    QVERIFY(f.mapShown());
    const QFont mapFont = f.form.lstChrs->font();
    QCOMPARE(mapFont.family(), family);
    QTEST(bool(mapFont.styleStrategy() & QFont::NoFontMerging), "ownGlyphsOnly");
}

void TestCharMap::noPreviewNoMap() {
    Fixture f;
    QVERIFY(f.form.lblS->caption().value_or(QString()).isEmpty());
    QVERIFY(!f.form.cmdOKC(1)->isEnabled());
    QTest::mouseClick(f.form.cmdOKC(1), Qt::LeftButton);
    QVERIFY(f.chooseFromViewMenu(0));
    QVERIFY(f.mainShown());
    QCOMPARE(f.form.windowTitle(), QStringLiteral("Typeloom"));
    QCOMPARE(f.form.lstChrs->listCount(), 0);
}

void TestCharMap::categoryFromViewMenuKeepsTheMap_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("enumerations");
    QTest::newRow("separator") << 1 << 0 << QStringList{"DejaVu Sans", "Wingdings"} << 0;
    QTest::newRow("TrueType fonts") << 2 << 0 << QStringList{"DejaVu Sans", "Wingdings"} << 1;
    QTest::newRow("device fonts") << 3 << 1 << QStringList{"Nimbus Sans"} << 1;
    QTest::newRow("symbol fonts") << 4 << 2 << QStringList{"Wingdings"} << 1;
    QTest::newRow("raster fonts") << 5 << 3 << QStringList{"Fixed", "MS Sans Serif"} << 1;
    // Marking the option does not choose the category a second time.
    QTest::newRow("favorites") << 6 << 4 << QStringList{"Favourite Face"} << 0;
}

void TestCharMap::categoryFromViewMenuKeepsTheMap() {
    QFETCH(int, entry);
    QFETCH(int, option);
    Fixture f;
    f.form.List1->addItem(QStringLiteral("Favourite Face"));
    f.previewFont(QStringLiteral("DejaVu Sans"));
    QVERIFY(f.chooseFromViewMenu(0));
    QVERIFY(f.mapShown());
    const int enumerations = f.app.catalogue().enumerationCount();

    // The menu bar stays usable over the map; a separator cannot be picked
    // there, so its entry is raised directly.
    if (entry == 1)
        f.form.mnuViews(entry)->action()->trigger();
    else
        QVERIFY(f.chooseFromViewMenu(entry));
    QVERIFY(f.mapShown());
    QCOMPARE(f.form.lstChrs->font().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(f.form.lstChrs->listCount(), 224);
    QCOMPARE(f.form.windowTitle(), mapTitle("Spacebar"));
    QTEST(f.form.fntLst->items(), "listed");
    for (int i = 0; i < 5; ++i)
        QCOMPARE(f.form.optSymF(i)->value(), i == option);
    QTEST(f.app.catalogue().enumerationCount() - enumerations, "enumerations");
}

void TestCharMap::mapButtons() {
    Fixture f;
    f.openMap();
    f.form.lstChrs->setListIndex(169 - 32);

    QTest::mouseClick(f.form.cmdOKC(3), Qt::LeftButton);
    QCOMPARE(f.app.clipboard().text(), std::optional<QString>(QStringLiteral("©")));

    QStringList &printed = f.app.printer().calls;
    printed.clear();
    QTest::mouseClick(f.form.cmdOKC(4), Qt::LeftButton);
    // The map of the map view's font, in portrait.
    QCOMPARE(printed.value(0), QStringLiteral("Orientation 1"));
    QVERIFY(
        !printed.filter(QStringLiteral("Character Map For Font Name  -  DejaVu Sans")).isEmpty());
    QCOMPARE(printed.last(), QStringLiteral("EndDoc"));
    QVERIFY(f.mapShown());

    QStringList events;
    connect(&f.form, &frmTypeloom::queryUnload, this, [&] { events << "queryUnload"; });
    connect(&f.form, &frmTypeloom::unloaded, this, [&] { events << "unloaded"; });
    QTest::mouseClick(f.form.cmdOKC(2), Qt::LeftButton);
    QTest::mouseClick(f.form.cmdOKC(0), Qt::LeftButton);
    QCOMPARE(events, QStringList({"queryUnload", "unloaded"}));
    QVERIFY(!f.form.isVisible());
}

QTEST_MAIN(TestCharMap)
#include "tst_charmap.moc"
