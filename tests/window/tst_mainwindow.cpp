// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/twips.h"
#include "resources/modloadres.h"
#include "window/frmtypeloom.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>

using namespace Typeloom;

// The window as it is created, before start-up runs: every control in its
// container at its place, with its caption, Tag, font and state.
namespace {
// A width or height of -1 is not checked: the control sizes itself to its text.
QRect pixels(const QRectF &twipsRect) {
    return {twips::toPixels(twipsRect.left()), twips::toPixels(twipsRect.top()),
            twips::toPixels(twipsRect.width()), twips::toPixels(twipsRect.height())};
}

QWidget *widgetOf(Control *control) {
    return dynamic_cast<QWidget *>(control);
}

struct FontSpec {
    QString family; // empty: the window's default font
    qreal points = 0;
    bool bold = false;
    bool underline = false;
    bool nameKept = false; // the name stays even when the family is missing
};
} // namespace

Q_DECLARE_METATYPE(FontSpec)

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlsAtDesign_data();
    void controlsAtDesign();
    void fonts_data();
    void fonts();
    void scrollBarsAtDesign_data();
    void scrollBarsAtDesign();
    void textsAndTooltipsAtDesign();
    void captionsFitTheirControls();
    void menuWinsASharedAccessKey();
    void jumpLabelsFollowTheirRule();
    void menus_data();
    void menus();
    void namesForToolsAndUsers();
    void favouritesListStaysOutOfSight();
};

void TestMainWindow::controlsAtDesign_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRectF>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hidden");

    const QString client = QStringLiteral("clientArea");
    auto row = [](const char *name, int index, const QString &container, QRectF place,
                  const QString &caption = {}, const QString &tag = {}, bool enabled = true,
                  bool hidden = false) {
        const QByteArray label =
            index < 0 ? QByteArray(name) : QByteArray(name) + '(' + QByteArray::number(index) + ')';
        QTest::newRow(label.constData()) << QString::fromLatin1(name) << index << container << place
                                         << caption << tag << enabled << hidden;
    };

    row("fraA", 0, client, {0, -75, 9165, 6765});
    row("txtT", -1, "fraA_0", {60, 120, 5850, 1125});
    row("fntLst", -1, "fraA_0", {60, 1500, 2910, 4050});
    row("lstQM", -1, "fraA_0", {3000, 1500, 2910, 4050});
    row("lblS", -1, "fraA_0", {6030, 705, 3000, 6015}, "");
    row("vscVS", -1, "fraA_0", {8850, 435, 285, 4065});
    row("lblVS", -1, "fraA_0", {8880, 180, -1, -1}, "14");
    row("lblDum", 1, "fraA_0", {105, 1260, -1, -1}, "#", "120");
    row("lblDum", 2, "fraA_0", {3045, 1260, -1, -1}, "#", "106");
    row("lblDum", 3, "fraA_0", {7245, 165, -1, -1}, "Preview");
    row("fraA", 2, "fraA_0", {60, 5520, 5865, 1215});
    row("fraA", 3, "fraA_0", {6030, 4605, 3270, 2250}, "Frame1");

    row("Picture1", -1, "fraA_2", {0, 15, 2925, 1185});
    row("optSymF", 0, "Picture1", {45, 0, 1380, 360}, "TrueType fonts");
    row("optSymF", 1, "Picture1", {45, 405, 1380, 360}, "Device fonts");
    row("optSymF", 2, "Picture1", {1500, 0, 1380, 360}, "Symbol fonts");
    row("optSymF", 3, "Picture1", {1500, 405, 1380, 360}, "Raster fonts");
    row("optSymF", 4, "Picture1", {45, 810, 2835, 360}, "Font Favorites");
    row("Picture2", -1, "fraA_2", {2940, 810, 2925, 375});
    row("Command1", -1, "Picture2", {0, 0, 2190, 330}, "Print fixed pitch fonts", {}, false, true);
    row("txtS", -1, "fraA_2", {2940, 240, 2895, 285});
    row("chkQ", -1, "fraA_2", {2940, 585, 2895, 195}, "#", "224");
    row("lblDum", 0, "fraA_2", {2955, 30, -1, -1}, "#", "107");

    row("Picture5", -1, "fraA_3", {1860, 1095, 1155, 330});
    row("cmdCopy", -1, "Picture5", {0, 0, 1170, 330}, "&Copy");
    row("chkBold", -1, "fraA_3", {0, 1440, 1365, 225}, "Bold");
    row("chkItalic", -1, "fraA_3", {1545, 1440, 1365, 225}, "Italic");
    row("Picture3", -1, "fraA_3", {0, 1695, 3060, 420});
    row("cmdOKC", 1, "Picture3", {0, 0, 1485, 405}, "#", "238", false);
    row("cmdOKC", 0, "Picture3", {1530, 0, 1485, 405}, "#", "239");

    row("fraA", 1, client, {0, -75, 9165, 6765}, {}, {}, false, true);
    row("lstChrs", -1, "fraA_1", {30, 120, 9105, 6090});
    row("hscF", -1, "fraA_1", {75, 6450, 4260, 270});
    row("lblSize", -1, "fraA_1", {120, 6240, 1335, 180}, "Font Size: 8");
    row("Picture4", -1, "fraA_1", {4545, 6285, 4590, 450});
    row("cmdOKC", 4, "Picture4", {0, 0, 1485, 405}, "Print Map");
    row("cmdOKC", 3, "Picture4", {1545, 0, 1485, 405}, "Cop&y");
    row("cmdOKC", 2, "Picture4", {3090, 0, 1485, 405}, "#", "104");

    row("List1", -1, client, {-7500, 0, 2430, 5325}, {}, {}, true, true);
}

void TestMainWindow::controlsAtDesign() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, container);
    QFETCH(QRectF, place);
    QFETCH(QString, caption);
    QFETCH(QString, tag);
    QFETCH(bool, enabled);
    QFETCH(bool, hidden);

    frmTypeloom form;
    Control *control = form.control(name, index);
    QVERIFY(control);
    QWidget *widget = widgetOf(control);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), container);
    const QRect expected = pixels(place);
    QCOMPARE(widget->pos(), expected.topLeft());
    if (place.width() >= 0)
        QCOMPARE(widget->size(), expected.size());
    QCOMPARE(control->caption().value_or(QString()), caption);
    QCOMPARE(control->tag(), tag);
    // The control's own Enabled and Visible, not those it takes from its container.
    QCOMPARE(!widget->testAttribute(Qt::WA_ForceDisabled), enabled);
    QCOMPARE(widget->isHidden(), hidden);
}

void TestMainWindow::fonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<FontSpec>("font");

    const FontSpec heading{"MS Sans Serif", 8.25, false, true};
    const FontSpec jump{"MS Sans Serif", 8.25, true, false};
    QTest::newRow("main view frame") << "fraA" << 0 << FontSpec{"Tahoma", 8.25};
    QTest::newRow("sample text") << "txtT" << -1 << FontSpec{"Arial", 14.25};
    // The preview names its family whatever the machine has: it is the current font.
    QTest::newRow("preview") << "lblS" << -1 << FontSpec{"Arial", 14.25, false, false, true};
    QTest::newRow("character map") << "lstChrs" << -1 << FontSpec{"Arial", 8.25};
    QTest::newRow("hint heading") << "lblDum" << 0 << heading;
    QTest::newRow("count heading") << "lblDum" << 1 << heading;
    QTest::newRow("search heading") << "lblDum" << 2 << heading;
    QTest::newRow("preview heading") << "lblDum" << 3 << heading;
    QTest::newRow("jump label 0") << "lblF" << 0 << jump;
    QTest::newRow("jump label W") << "lblF" << 32 << jump;
    // Controls on the Tahoma frame that have no font of their own.
    const std::pair<const char *, int> plain[] = {
        {"fntLst", -1}, {"lstQM", -1}, {"lblVS", -1},    {"optSymF", 0},  {"optSymF", 4},
        {"txtS", -1},   {"chkQ", -1},  {"Command1", -1}, {"cmdCopy", -1}, {"chkBold", -1},
        {"cmdOKC", 1},  {"cmdOKC", 0}, {"lblSize", -1},  {"cmdOKC", 4}};
    for (const auto &[name, index] : plain)
        QTest::newRow(QStringLiteral("%1(%2) default").arg(name).arg(index).toLatin1().constData())
            << QString::fromLatin1(name) << index << FontSpec{};
}

void TestMainWindow::fonts() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(FontSpec, font);

    frmTypeloom form;
    QWidget *widget = widgetOf(form.control(name, index));
    QVERIFY(widget);
    const QFont actual = widget->font();
    if (font.family.isEmpty()) {
        QCOMPARE(actual.family(), form.font().family());
        QCOMPARE(actual.pointSizeF(), form.font().pointSizeF());
        QVERIFY(!actual.bold() && !actual.underline());
        return;
    }
    // A design family the machine lacks, or has only as bitmaps, is replaced by
    // a face of the same widths, which the test font set has.
    const bool installed =
        QFontDatabase::hasFamily(font.family) && QFontDatabase::isScalable(font.family);
    QCOMPARE(actual.family(),
             font.nameKept || installed ? font.family : QStringLiteral("Liberation Sans"));
    QCOMPARE(actual.pointSizeF(), font.points);
    QCOMPARE(actual.bold(), font.bold);
    QCOMPARE(actual.underline(), font.underline);
}

void TestMainWindow::scrollBarsAtDesign_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("limits"); // minimum, maximum, small step, large step, value
    QTest::newRow("preview size") << "vscVS" << QList<int>{2, 80, 1, 10, 14};
    QTest::newRow("map size") << "hscF" << QList<int>{8, 80, 1, 1, 8};
}

void TestMainWindow::scrollBarsAtDesign() {
    QFETCH(QString, name);
    frmTypeloom form;
    auto *bar = qobject_cast<QScrollBar *>(widgetOf(form.control(name)));
    QVERIFY(bar);
    QTEST((QList<int>{bar->minimum(), bar->maximum(), bar->singleStep(), bar->pageStep(),
                      bar->value()}),
          "limits");
}

void TestMainWindow::textsAndTooltipsAtDesign() {
    frmTypeloom form;
    QCOMPARE(form.txtT->text(),
             QStringLiteral("Sample text showing the selected font displayed here.\r\n"));
    QCOMPARE(form.cmdCopy->toolTip(), QStringLiteral("Copy Font Name"));
    QCOMPARE(form.cmdOKC(1)->toolTip(), QStringLiteral("View Map"));
    // Centred across, from the top down, as the sample's lines run.
    QCOMPARE(form.lblS->alignment(), Qt::AlignHCenter | Qt::AlignTop);
}

// The caption as drawn: "&" marks the access key and "&&" is a literal "&".
QString drawnCaption(const QString &caption) {
    QString drawn = caption;
    drawn.replace(QLatin1String("&&"), QString(QChar(0x1)));
    drawn.remove(QLatin1Char('&'));
    drawn.replace(QChar(0x1), QLatin1Char('&'));
    return drawn;
}

// Pixels a button's style leaves for its caption. A push button's caption
// stays inside its bevel; an option or check box's caption starts beside its
// indicator and may run on to the control's own edge.
int captionRoom(QAbstractButton *button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<QRadioButton *>(button);
    const bool check = qobject_cast<QCheckBox *>(button);
    const auto element = radio   ? QStyle::SE_RadioButtonContents
                         : check ? QStyle::SE_CheckBoxContents
                                 : QStyle::SE_PushButtonContents;
    const QRect contents = button->style()->subElementRect(element, &option, button);
    return radio || check ? button->width() - contents.left() : contents.width();
}

// An option or check box's indicator, drawn whole inside the control.
bool indicatorInside(QAbstractButton *button) {
    const bool radio = qobject_cast<QRadioButton *>(button);
    if (!radio && !qobject_cast<QCheckBox *>(button))
        return true;
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect indicator = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    return button->rect().contains(indicator);
}

// A caption wider than its control, or an indicator taller, is cut off on
// screen. The design places were made for narrower faces and smaller
// indicators than the desktop's, so this holds only while the window draws
// in faces of the design widths and indicators of the design size.
void TestMainWindow::captionsFitTheirControls() {
    frmTypeloom form;
    modLoadRes::LoadResTexts(form.controls());
    for (Control *control : form.controls()) {
        QWidget *widget = widgetOf(control);
        auto *button = qobject_cast<QAbstractButton *>(widget);
        auto *label = qobject_cast<QLabel *>(widget);
        if ((!button && !label) || (label && label->wordWrap()))
            continue;
        const QString caption = button ? drawnCaption(button->text()) : label->text();
        const int needed = widget->fontMetrics().horizontalAdvance(caption);
        const int room = button ? captionRoom(button) : label->contentsRect().width();
        QVERIFY2(needed <= room,
                 qPrintable(widget->objectName() + QLatin1String(": \"") + caption +
                            QLatin1String("\" needs ") + QString::number(needed) +
                            QLatin1String(" pixels, has ") + QString::number(room)));
        QVERIFY2(!button || indicatorInside(button), qPrintable(widget->objectName()));
    }
}

// "&Exit" and the "&Edit" menu share Alt+E: every press opens the menu, none
// presses or focuses the button.
void TestMainWindow::menuWinsASharedAccessKey() {
    frmTypeloom form;
    modLoadRes::LoadResTexts(form.controls());
    QCOMPARE(form.cmdOKC(0)->text(), QStringLiteral("&Exit"));
    QSignalSpy exits(form.cmdOKC(0), &CommandButton::clickRaised);
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (int press = 0; press < 3; ++press) {
        QTest::keyClick(&form, Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), form.mnuEdit->menu());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(QApplication::focusWidget() != form.cmdOKC(0));
    }
    QCOMPARE(exits.count(), 0);
}

void TestMainWindow::jumpLabelsFollowTheirRule() {
    frmTypeloom form;
    const QString characters = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int i = 0; i < 36; ++i) {
        Label *label = form.lblF(i);
        QVERIFY(label);
        QCOMPARE(label->parentWidget(), form.fraA(3));
        QCOMPARE(label->caption().value_or(QString()),
                 QLatin1Char(' ') + characters[i] + QLatin1Char(' '));
        QCOMPARE(label->pos(),
                 QPoint(twips::toPixels(300 * (i % 10)), twips::toPixels(15 + 375 * (i / 10))));
        QCOMPARE(label->frameShape(), QFrame::Box);
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QCOMPARE(label->backColor(), QPalette().color(QPalette::Base));
        // Only " W " sizes itself to its text.
        if (i != 32)
            QCOMPARE(label->size(), QSize(twips::toPixels(315), twips::toPixels(255)));
    }
    QCOMPARE(form.lblF(32)->size(), form.lblF(32)->sizeHint());
}

void TestMainWindow::menus_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");

    auto row = [](const char *name, int index, const char *caption, bool enabled = true) {
        QTest::newRow(
            QByteArray(QByteArray(name) + '(' + QByteArray::number(index) + ')').constData())
            << QString::fromLatin1(name) << index << QString::fromLatin1(caption) << enabled;
    };
    row("mnuFiles", 0, "&Print");
    row("mnuFiles", 1, "Printer Setup...");
    row("mnuFiles", 2, "-");
    row("mnuFiles", 3, "239");
    row("mnuEdits", 0, "Copy &Font Name");
    row("mnuEdits", 1, "Copy &Selected Char");
    row("mnuViews", 0, "&View Char Map");
    row("mnuViews", 1, "-");
    row("mnuViews", 2, "234");
    row("mnuViews", 3, "235");
    row("mnuViews", 4, "236");
    row("mnuViews", 5, "237");
    row("mnuViews", 6, "240");
    row("mnuAbouts", 0, "&Help");
    row("mnuAbouts", 1, "-");
    row("mnuAbouts", 2, "Check For &Update...");
    row("mnuAbouts", 4, "&About...");
    row("mnuFavorites", 0, "-");
    row("mnuFavorites", 1, "Add to Favorites", false);
    row("mnuFavorites", 2, "-");
    row("mnuFavorites", 3, "Remove", false);
    row("mnuFavorites", 4, "-");
}

void TestMainWindow::menus() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);

    frmTypeloom form;
    auto *item = dynamic_cast<MenuItem *>(form.control(name, index));
    QVERIFY(item);
    QCOMPARE(item->caption().value_or(QString()), caption);
    QCOMPARE(item->action()->isSeparator(), caption == QLatin1String("-"));
    // A separator's line is drawn alone, with no "-" beside it.
    if (item->action()->isSeparator())
        QVERIFY(item->action()->text().isEmpty());
    QCOMPARE(item->isEnabled(), enabled);
    QVERIFY(item->action()->shortcut().isEmpty());

    // Entries stand in their menu in index order; a missing index leaves no gap.
    auto *title = qobject_cast<MenuItem *>(item->parent());
    QVERIFY(title);
    const QList<QAction *> actions = title->menu()->actions();
    QList<int> order;
    for (QAction *action : actions)
        for (Control *c : form.controls())
            if (auto *entry = dynamic_cast<MenuItem *>(c); entry && entry->action() == action)
                order.append(entry->controlIndex());
    QVERIFY(std::is_sorted(order.cbegin(), order.cend()));
    QCOMPARE(order.size(), actions.size());
}

void TestMainWindow::namesForToolsAndUsers() {
    frmTypeloom form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Typeloom"));
    QStringList bar;
    for (QAction *action : form.menuBar()->actions())
        bar.append(action->text());
    // The favourites menu is a pop-up only.
    QCOMPARE(bar, QStringList({"&File", "&Edit", "&View", "&Help"}));
    QCOMPARE(form.mnuFavs->caption().value_or(QString()), QStringLiteral("Favorites"));
    QVERIFY(!form.mnuFavs->isVisible());

    for (Control *control : form.controls()) {
        auto *object = dynamic_cast<QObject *>(control);
        QVERIFY(object);
        const QString expected =
            control->controlIndex() < 0
                ? control->controlName()
                : QStringLiteral("%1_%2").arg(control->controlName()).arg(control->controlIndex());
        QCOMPARE(object->objectName(), expected);
        if (qobject_cast<QAbstractItemView *>(object) || qobject_cast<QScrollBar *>(object))
            QVERIFY2(!static_cast<QWidget *>(object)->accessibleName().isEmpty(),
                     qPrintable(expected));
    }
    QCOMPARE(form.lblF(12)->objectName(), QStringLiteral("lblF_12"));
}

void TestMainWindow::favouritesListStaysOutOfSight() {
    frmTypeloom form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(1200, 900);
    QTRY_COMPARE(form.size(), QSize(1200, 900));
    QVERIFY(!form.List1->isVisible());
    QVERIFY(form.List1->geometry().right() < 0);

    for (const char *name : {"beta", "Alpha", "gamma", "ALPHA"})
        form.List1->addItem(QString::fromLatin1(name));
    QCOMPARE(form.List1->items(), QStringList({"Alpha", "ALPHA", "beta", "gamma"}));
    QCOMPARE(form.List1->findStringExact(QStringLiteral("GAMMA")), 3);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
