// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/keystroke.h"
#include "fontbackend/symbolglyph.h"
#include "storage/testfiles.h"
#include "support/testapp.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>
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
    TestApp app;
    frmTypeloom &form = app.form();

    explicit Fixture(const QList<FontFamilyRecord> &more = {})
        : app({.families =
                   QList<FontFamilyRecord>{
                       {QStringLiteral("DejaVu Sans"), FontType::kTrueType, false},
                       {QStringLiteral("Wingdings"), FontType::kTrueType, true},
                       {QStringLiteral("Nimbus Sans"), FontType::kDevice, false},
                       {QStringLiteral("Fixed"), FontType::kRaster, false},
                       {QStringLiteral("MS Sans Serif"), FontType::kRaster, false}} +
                   more}) {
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
    // Clicks the name in `list` with the mouse, as the user picks a font.
    void clickName(ListBox *list, const QString &family) {
        const QModelIndex index = list->model()->index(list->items().indexOf(family), 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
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

// The rows of an image that hold ink: pixels not wholly transparent.
struct Ink {
    QRect bounds; // in the image's pixels; empty without ink
};

Ink inkOf(const QImage &image) {
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    return {right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom))};
}

QImage transparentImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The map's item as the list draws it, on a transparent canvas that reaches
// one cell's height beyond its cell on every side; the cell's place in the
// canvas comes with it. Neither selected nor focused, so only ink is drawn.
// A cell made wider by `widen` shows whether the height of a glyph wider than
// its column is whole.
std::pair<QImage, QRect> drawnItem(const ListBox &list, int row, int widen = 0) {
    const QModelIndex index = list.model()->index(row, 0);
    const QRect cell = list.visualRect(index).adjusted(0, 0, widen, 0);
    const int reach = cell.height();
    QImage canvas = transparentImage(cell.size() + QSize(2 * reach, 2 * reach));
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
    option.widget = &list;
    option.font = list.font();
    option.fontMetrics = QFontMetrics(list.font());
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.rect = cell;
    QPainter painter(&canvas);
    painter.translate(reach - cell.left(), reach - cell.top());
    list.itemDelegate()->paint(&painter, option, index);
    painter.end();
    return {canvas, QRect(QPoint(reach, reach), cell.size())};
}

// The ink of text drawn alone, with nothing to cut it.
Ink inkOfText(const QString &text, const QFont &font) {
    const QFontMetrics metrics(font);
    const int reach = 2 * metrics.height();
    QImage canvas = transparentImage(QSize(metrics.horizontalAdvance(text) + 2 * reach, 3 * reach));
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(reach, 2 * reach), text);
    painter.end();
    return inkOf(canvas);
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
    void okGivesTheFocusBackToThePreviewedList_data();
    void okGivesTheFocusBackToThePreviewedList();
    void sizeRule_data();
    void sizeRule();
    void sizeBarKeys_data();
    void sizeBarKeys();
    void startUpSizesTheMap();
    void columnsRunDownThenAcross();
    void everyGlyphKeepsItsInkInItsCell_data();
    void everyGlyphKeepsItsInkInItsCell();
    void symbolFontGlyphs_data();
    void symbolFontGlyphs();
    void symbolCharacterMap_data();
    void symbolCharacterMap();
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
    // The two codes sit on either side of the change of form: 127 is typed as a plain number,
    // while 128 takes a leading zero.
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
    // Row is code minus 32, so 127 selects row 95 and 128 selects row 96.
    f.form.lstChrs->setListIndex(code - 32);
    QCOMPARE(f.form.windowTitle(), mapTitle(keystroke));
}

void TestCharMap::enteringBuildsTheMapOfThePreviewedFont() {
    Fixture f;
    // Bold and italic are switched on in the main view to show that the map takes over the family
    // but not the style; the checks on font.bold() and font.italic() below depend on this.
    f.form.chkBold->setValue(true);
    f.form.chkItalic->setValue(true);
    f.openMap(QStringLiteral("DejaVu Sans"));

    QVERIFY(f.mapShown());
    QCOMPARE(QApplication::focusWidget(), f.form.lstChrs);
    QCOMPARE(f.form.lstChrs->listIndex(), 0);
    QCOMPARE(f.form.windowTitle(), QStringLiteral("Typeloom   Symbol -> Keystroke: Spacebar"));
    // Codes 32 to 255 inclusive: 255 - 32 + 1 = 224.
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
    // From 128 to 159 the texts follow Windows-1252, so 128 is the euro sign and 0x9E is a z with
    // caron, not the control characters at those Unicode positions. 0x81 has no character there
    // and stays U+0081. From 160 up, code and Unicode value agree.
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
    // The arrow checks need a column of more than one item, so that Down stays in it, and fewer
    // than 224, so that Right has a column to move to.
    QVERIFY(perColumn > 1 && perColumn < 224);

    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(f.form.windowTitle(), mapTitle("!"));
    // Right keeps the line and moves one column on, which is perColumn rows. From row 1, with 20
    // items to a column, it lands on row 21, code 53. The column height depends on the layout, so
    // the expected title is computed with keystrokeText.
    QTest::keyClick(list, Qt::Key_Right);
    QCOMPARE(list->listIndex(), 1 + perColumn);
    QCOMPARE(f.form.windowTitle(), mapTitle(keystrokeText(33 + perColumn)));
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(f.form.windowTitle(), mapTitle("Alt+0255"));

    const QModelIndex copyright = list->model()->index(169 - 32, 0);
    // End has moved the selection to the last character, so code 169 may lie outside the viewport.
    // Without scrolling, the centre of its rectangle could be a point that the click cannot reach.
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
    // Leaving the map keeps its items and selection; they are replaced on the next entry, as the
    // checks after the second openMap show.
    QCOMPARE(f.form.lstChrs->listCount(), 224);
    QCOMPARE(f.form.lstChrs->listIndex(), 169 - 32);

    // A size chosen behind the main view is the size the rebuilt map keeps.
    QVERIFY(f.form.hscF->setValueChecked(30));
    f.openMap(QStringLiteral("Wingdings"));
    QVERIFY(f.mapShown());
    QCOMPARE(f.form.lstChrs->font().family(), QStringLiteral("Wingdings"));
    QCOMPARE(f.form.lstChrs->font().pointSize(), 30);
    // 30 points falls in the band from 21 to 40, which has 12 columns.
    QCOMPARE(f.form.lstChrs->columns(), 12);
    QCOMPARE(f.form.lstChrs->listCount(), 224);
    QCOMPARE(f.form.lstChrs->listIndex(), 0);
    QCOMPARE(f.form.windowTitle(), mapTitle("Spacebar"));
}

void TestCharMap::okGivesTheFocusBackToThePreviewedList_data() {
    QTest::addColumn<bool>("quickMatch");
    QTest::addColumn<bool>("keyboard");      // the map opened and left by keys, else by the mouse
    QTest::addColumn<bool>("otherCategory"); // chosen while the map shows
    QTest::addColumn<QString>("focused");
    QTest::newRow("font list, mouse") << false << false << false << "fntLst";
    QTest::newRow("font list, keys") << false << true << false << "fntLst";
    QTest::newRow("quick match, mouse") << true << false << false << "lstQM";
    QTest::newRow("quick match, keys") << true << true << false << "lstQM";
    // The quick match is emptied behind the map: the font list is where to
    // choose again.
    QTest::newRow("quick match emptied") << true << false << true << "fntLst";
}

// Leaving the map puts the user back in the list the font was chosen from,
// not in the sample text box that follows the map in the tab order.
void TestCharMap::okGivesTheFocusBackToThePreviewedList() {
    QFETCH(bool, quickMatch);
    QFETCH(bool, keyboard);
    QFETCH(bool, otherCategory);
    QFETCH(QString, focused);
    Fixture f;
    const QString family = QStringLiteral("Wingdings");
    ListBox *source = quickMatch ? f.form.lstQM : f.form.fntLst;
    if (quickMatch) {
        f.form.txtS->setFocus();
        QTest::keyClicks(f.form.txtS, QStringLiteral("W"));
        QCOMPARE(f.form.lstQM->items(), QStringList{family});
    }
    f.clickName(source, family);
    QCOMPARE(f.form.lblS->font().family(), family);
    if (keyboard) {
        QVERIFY(f.chooseFromViewMenu(frmTypeloom::ViewCharMapEntry));
        QVERIFY(f.mapShown());
        // The access key clicks the button a moment later, as it shows it pressed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(f.mainShown(), 60000);
    } else {
        QTest::mouseClick(f.form.cmdOKC(frmTypeloom::ViewCharsButton), Qt::LeftButton);
        QVERIFY(f.mapShown());
        if (otherCategory)
            QVERIFY(
                f.chooseFromViewMenu(frmTypeloom::FirstCategoryEntry + int(Typeloom::DeviceFonts)));
        QTest::mouseClick(f.form.cmdOKC(frmTypeloom::OkButton), Qt::LeftButton);
    }
    QVERIFY(f.mainShown());
    // The window's own: the offscreen platform leaves the activation with the
    // closed menu, where a desktop gives it back to the window.
    QVERIFY(f.form.focusWidget());
    QCOMPARE(f.form.focusWidget()->objectName(), focused);
}

void TestCharMap::sizeRule_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("dragged");
    QTest::addColumn<bool>("mapShown");
    QTest::addColumn<int>("columns");
    // The bands are up to 20 points with 16 columns, 21 to 40 with 12, 41 to 60 with 10, and 61
    // upwards with 8. The rows take both sides of each boundary and the sizes 8 and 80, and mix
    // dragged with direct changes and a shown with a hidden map, because none of these may alter
    // the result.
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
    // Setting a slider to the value it already has raises no change, so the bar goes to 9 first to
    // make the step to 8 a real one.
    if (points == 8)
        QVERIFY(f.form.hscF->setValueChecked(9));
    // The label is the rule's last step: when it changes, the list is sized.
    std::pair<int, int> listWhenLabelled;
    // The slot runs at the moment the label changes and records the list as it is then. For 21
    // points it must record 12 columns and size 21; if the label were set first, the pair would
    // still hold the list's former state.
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
    // The page keys move by one point, as the arrows do, and Page Down enlarges while Page Up
    // reduces.
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 21;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 19;
}

// Right and Up make the map larger, as the bar's thumb moves right.
void TestCharMap::sizeBarKeys() {
    QFETCH(int, key);
    QFETCH(int, points);
    Fixture f;
    f.openMap();
    // Starting at 20 leaves room to move in both directions, and every expected value in the table
    // counts from it.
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
    // The variable must point at the temporary folder before TestApp is built, since the settings
    // are read during its construction. Locals are destroyed in reverse order, so the application
    // goes first, then the old value is put back, and the folder is removed last.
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
    // 45 points lies in the band from 41 to 60, hence 10 columns. Start-up therefore applies the
    // whole size rule and does not just move the bar.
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
        // An item fills its row.
        QCOMPARE(first.height(), list->gridSize().height());
    }
    // At 80 points the columns do not fit: the last character is reached sideways.
    list->setListIndex(223);
    QApplication::processEvents();
    QVERIFY(list->horizontalScrollBar()->value() > 0);
    QVERIFY(list->viewport()->rect().contains(list->visualRect(list->model()->index(223, 0))));
}

void TestCharMap::everyGlyphKeepsItsInkInItsCell_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    for (const int points : {8, 20, 21, 45, 80})
        QTest::addRow("Nimbus Sans, %d points", points) << "Nimbus Sans" << points;
    // Wine's Tahoma draws its accents high above its ascent.
    QTest::newRow("Tahoma, 20 points") << "Tahoma" << 20;
}

// Fonts draw the accents of À, Ñ, Š and others above their ascent: in a row
// one line of the font high they were cut off, and the user read A, N and S. Each glyph is drawn
// whole inside its own cell, whose column keeps the width of the size rule; the rows are no taller
// than the glyphs need.
void TestCharMap::everyGlyphKeepsItsInkInItsCell() {
    QFETCH(QString, family);
    QFETCH(int, points);
    Fixture f({{QStringLiteral("Tahoma"), FontType::kDevice, false}});
    f.form.optSymF(Typeloom::DeviceFonts)->setValue(true);
    f.openMap(family);
    f.setMapSize(points, false);
    QApplication::processEvents();
    ListBox *list = f.form.lstChrs;
    QCOMPARE(list->font().family(), family);
    // Nimbus Sans in the OpenType copy, whose outlines are in a CFF table.
    if (family == QStringLiteral("Nimbus Sans"))
        QVERIFY(!QRawFont::fromFont(list->font()).fontTable("CFF ").isEmpty());
    const auto *delegate = qobject_cast<const QStyledItemDelegate *>(list->itemDelegate());
    QVERIFY(delegate);

    const int columnWidth = list->viewport()->width() / list->columns();
    int highest = INT_MAX;
    int lowest = INT_MIN;
    QRect cellInCanvas;
    for (int row = 0; row < list->listCount(); ++row) {
        const QString item = list->list(row);
        const auto [canvas, cell] = drawnItem(*list, row);
        cellInCanvas = cell;
        QCOMPARE(cell.width(), columnWidth);
        const Ink drawn = inkOf(canvas);
        const Ink whole = inkOfText(delegate->displayText(item, QLocale()), list->font());
        if (whole.bounds.isEmpty())
            continue;
        const QByteArray what = QStringLiteral("code %1 (%2)").arg(row + 32).arg(item).toUtf8();
        QVERIFY2(cell.contains(drawn.bounds), what.constData());
        // Nothing cut off at the top or the bottom.
        const Ink unclipped = inkOf(drawnItem(*list, row, whole.bounds.width()).first);
        QVERIFY2(unclipped.bounds.height() == whole.bounds.height(), what.constData());
        highest = qMin(highest, drawn.bounds.top());
        lowest = qMax(lowest, drawn.bounds.bottom());
    }
    // The highest and the lowest ink of all the glyphs nearly touch the row's
    // edges: the row is as tall as they need, and no taller.
    QVERIFY2(highest - cellInCanvas.top() <= 2, qPrintable(QString::number(highest)));
    QVERIFY2(cellInCanvas.bottom() - lowest <= 2, qPrintable(QString::number(lowest)));
}

void TestCharMap::symbolFontGlyphs_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("code");
    // The drawn text can differ from the item's text. Wingdings code 0x9E has the item "ž" but is
    // drawn as U+F09E, the code moved into the private use area at 0xF000. Code 0xA1 is drawn as
    // U+00A1, and 0x80, which the font lacks, keeps the item's euro sign.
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
    // Asks the list's own delegate as well, so the test covers the text the view paints and not
    // just the function behind it. The cast gives null for a delegate of another type, and the
    // next check stops before it is used.
    auto *delegate = qobject_cast<QStyledItemDelegate *>(f.form.lstChrs->itemDelegate());
    QVERIFY(delegate);
    QCOMPARE(delegate->displayText(item, QLocale()), drawn);
}

void TestCharMap::symbolCharacterMap_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("symbol");
    // Wine's symbol fonts list a Macintosh map before the Windows symbol one.
    QTest::newRow("Wingdings") << "Wingdings" << true;
    QTest::newRow("Marlett") << "Marlett" << true;
    QTest::newRow("text font") << "DejaVu Sans" << false;
    // Wine's "Symbol" maps Unicode characters, Greek letters at their own places.
    QTest::newRow("Symbol of Unicode characters") << "Symbol" << false;
    // A Type 1 font has no character map table at all.
    QTest::newRow("Type 1") << "Nimbus Roman" << false;
}

void TestCharMap::symbolCharacterMap() {
    QFETCH(QString, family);
    QFont font(family);
    font.setPointSize(12);
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY(raw.isValid());
    QCOMPARE(raw.familyName(), family);
    QTEST(hasSymbolCharacterMap(raw), "symbol");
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
    // The category comes first, because openMap can select only a family that is in the list, and
    // MS Sans Serif is listed under option 3.
    f.form.optSymF(category)->setValue(true);
    f.openMap(family);
    QVERIFY(f.mapShown());
    const QFont mapFont = f.form.lstChrs->font();
    QCOMPARE(mapFont.family(), family);
    // NoFontMerging stops Qt from borrowing missing glyphs from other fonts. The masked flag is
    // turned into a bool to match the type of the column.
    QTEST(bool(mapFont.styleStrategy() & QFont::NoFontMerging), "ownGlyphsOnly");
}

void TestCharMap::noPreviewNoMap() {
    Fixture f;
    QVERIFY(f.form.lblS->caption().value_or(QString()).isEmpty());
    QVERIFY(!f.form.cmdOKC(1)->isEnabled());
    QTest::mouseClick(f.form.cmdOKC(1), Qt::LeftButton);
    // Tries the second way in, the menu entry that opens the map in other tests. The menu still
    // opens and closes, so the helper returns true, but the view must not change and the list must
    // stay unbuilt.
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
    // Entries 2 to 6 stand for options 0 to 4, while entry 0 opens the map and 1 is the separator.
    // The separator row expects the starting state: option 0 and no new enumeration. Choosing
    // TrueType while it is already marked still enumerates once.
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
    // This name is not in the catalogue, so finding it in the font list shows that the favourites
    // come from List1.
    f.form.List1->addItem(QStringLiteral("Favourite Face"));
    f.previewFont(QStringLiteral("DejaVu Sans"));
    QVERIFY(f.chooseFromViewMenu(0));
    QVERIFY(f.mapShown());
    // Read after the map is open, so that the difference taken at the end counts just the
    // enumerations caused by the category choice.
    const int enumerations = f.app.catalogue().enumerationCount();

    // The menu bar stays usable over the map; a separator cannot be picked
    // there, so its entry is raised directly.
    if (entry == 1)
        f.form.mnuViews(entry)->action()->trigger();
    else
        QVERIFY(f.chooseFromViewMenu(entry));
    QVERIFY(f.mapShown());
    // For the device, raster and favourites rows the refilled list no longer holds DejaVu Sans,
    // yet the map must keep its font, items and title.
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

    // A reference to the printer's log, cleared so that entry 0 is the first call made by this
    // print job.
    QStringList &printed = f.app.printer().calls;
    printed.clear();
    QTest::mouseClick(f.form.cmdOKC(4), Qt::LeftButton);
    // The map of the map view's font, in portrait.
    QCOMPARE(printed.value(0), QStringLiteral("Orientation 1"));
    QVERIFY(
        !printed.filter(QStringLiteral("Character Map For Font Name  -  DejaVu Sans")).isEmpty());
    // last() needs a list with entries, which the checks above have already established.
    QCOMPARE(printed.last(), QStringLiteral("EndDoc"));
    QVERIFY(f.mapShown());

    QStringList events;
    connect(&f.form, &frmTypeloom::queryUnload, this, [&] { events << "queryUnload"; });
    connect(&f.form, &frmTypeloom::unloaded, this, [&] { events << "unloaded"; });
    // Goes back to the main view before pressing button 0, which closes the window. The exact
    // comparison of events also shows that leaving the map raises neither signal, and that the
    // query comes before the unload.
    QTest::mouseClick(f.form.cmdOKC(2), Qt::LeftButton);
    QTest::mouseClick(f.form.cmdOKC(0), Qt::LeftButton);
    QCOMPARE(events, QStringList({"queryUnload", "unloaded"}));
    QVERIFY(!f.form.isVisible());
}

// The fixture fonts, with Nimbus Sans in the OpenType copy that desktops draw
// it in: its ascent leaves the accents of capitals above the line, where the
// Type 1 copy's ascent is the height of its tallest glyph.
int main(int argc, char **argv) {
    const QByteArray fixtures = qgetenv("FONTCONFIG_FILE");
    QTemporaryDir folder;
    const QString configuration = folder.filePath(QStringLiteral("fonts.conf"));
    if (!testFiles::writeBytes(
            configuration,
            "<?xml version=\"1.0\"?>\n<fontconfig>\n  <include>" +
                QString::fromLocal8Bit(fixtures).toHtmlEscaped().toUtf8() +
                "</include>\n"
                "  <dir>/usr/share/fonts/opentype/urw-base35</dir>\n"
                "  <selectfont>\n"
                "    <rejectfont><glob>/usr/share/fonts/opentype/urw-base35/*</glob>"
                "<glob>/usr/share/fonts/X11/Type1/NimbusSans-*</glob></rejectfont>\n"
                "    <acceptfont><glob>/usr/share/fonts/opentype/urw-base35/NimbusSans-*</glob>"
                "</acceptfont>\n"
                "  </selectfont>\n"
                "</fontconfig>\n"))
        qFatal("no font configuration of the test's own in %s", qPrintable(folder.path()));
    qputenv("FONTCONFIG_FILE", QFile::encodeName(configuration));
    QApplication application(argc, argv);
    TestCharMap test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_charmap.moc"
