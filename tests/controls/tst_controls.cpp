// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/buttons.h"
#include "controls/disabledchildcursor.h"
#include "controls/label.h"
#include "controls/listbox.h"
#include "controls/scrollbar.h"
#include "controls/textbox.h"
#include "controls/twips.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace Typeloom;

class TestControls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sortedInsertIgnoresCaseAndKeepsTies();
    void batchFillMatchesOneByOne();
    void search_data();
    void search();
    void clickOnEverySelectionChange();
    void onlyTheLeftButtonSelects_data();
    void onlyTheLeftButtonSelects();
    void removingSelectedEntryLeavesNothingSelected();
    void gainingFocusSelectsNothing_data();
    void gainingFocusSelectsNothing();
    void userCannotEmptyTheSelection_data();
    void userCannotEmptyTheSelection();
    void entryRemovedByItsClickStaysRemoved();
    void keysWithNothingSelected_data();
    void keysWithNothingSelected();
    void arrowAfterRemovalSelectsTheNextEntry_data();
    void arrowAfterRemovalSelectsTheNextEntry();
    void scrollBarMovesByKeys();
    void multiLineTextPassesTabOn();
    void columnsRunDownThenAcross();
    void scrollBarRefusesOutOfRange();
    void scrollBarDragRaisesScrollThenChange();
    void labelChangeAndAmpersand();
    void optionGroupClearsOthersAndClicks();
    void disabledChildKeepsItsCursor();
    void twipsRoundTrip();
};

void TestControls::sortedInsertIgnoresCaseAndKeepsTies() {
    ListBox list(QStringLiteral("fntLst"), ListBox::Sorting::Sorted);
    for (const char *name : {"beta", "Alpha", "alpha", "BETA", "Gamma", "ALPHA"})
        list.addItem(QString::fromLatin1(name));
    QCOMPARE(list.items(), QStringList({"Alpha", "alpha", "ALPHA", "beta", "BETA", "Gamma"}));
}

void TestControls::batchFillMatchesOneByOne() {
    const QStringList names = {"zeta", "Eta", "eta", "Theta", "ETA", "alpha", "Zeta", "theta"};
    ListBox oneByOne(QStringLiteral("a"), ListBox::Sorting::Sorted);
    ListBox batch(QStringLiteral("b"), ListBox::Sorting::Sorted);
    oneByOne.addItem(QStringLiteral("eTa"));
    batch.addItem(QStringLiteral("eTa"));
    for (const QString &name : names)
        oneByOne.addItem(name);
    batch.addItems(names);
    QCOMPARE(batch.items(), oneByOne.items());

    ListBox unsorted(QStringLiteral("c"), ListBox::Sorting::Unsorted);
    unsorted.addItems(names);
    QCOMPARE(unsorted.items(), names);
}

void TestControls::search_data() {
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("prefixIndex");
    QTest::addColumn<int>("exactIndex");

    // Sorted: Amber, Arch, Arch Bold, aster, Zapf
    for (bool sorted : {true, false}) {
        const QByteArray kind = sorted ? "sorted " : "unsorted ";
        const int arch = sorted ? 1 : 3;
        QTest::newRow((kind + "prefix found").constData()) << sorted << "ar" << arch << -1;
        QTest::newRow((kind + "other case").constData()) << sorted << "ARCH" << arch << arch;
        QTest::newRow((kind + "exact lower").constData())
            << sorted << "aster" << (sorted ? 3 : 0) << (sorted ? 3 : 0);
        QTest::newRow((kind + "not found").constData()) << sorted << "b" << -1 << -1;
        QTest::newRow((kind + "longer than any").constData())
            << sorted << "Arch Bold Italic" << -1 << -1;
        QTest::newRow((kind + "empty text").constData()) << sorted << "" << 0 << -1;
    }
}

void TestControls::search() {
    QFETCH(bool, sorted);
    QFETCH(QString, text);
    ListBox list(QStringLiteral("l"),
                 sorted ? ListBox::Sorting::Sorted : ListBox::Sorting::Unsorted);
    for (const char *name : {"aster", "Amber", "Zapf", "Arch", "Arch Bold"})
        list.addItem(QString::fromLatin1(name));
    QTEST(list.findString(text), "prefixIndex");
    QTEST(list.findStringExact(text), "exactIndex");
}

void TestControls::clickOnEverySelectionChange() {
    ListBox list(QStringLiteral("fntLst"), ListBox::Sorting::Sorted);
    list.addItems({"A", "B", "C"});
    list.show();
    QSignalSpy clicks(&list, &ListBox::clickRaised);

    list.setListIndex(1);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(list.text(), QStringLiteral("B"));

    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(list.listIndex(), 2);

    const QRect first = list.visualRect(list.model()->index(0, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(clicks.count(), 3);
    QCOMPARE(list.listIndex(), 0);

    // Refilling drops the selection quietly.
    list.clear();
    list.addItems({"D"});
    QCOMPARE(list.listIndex(), -1);
    QCOMPARE(clicks.count(), 3);
}

void TestControls::onlyTheLeftButtonSelects_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("selected");
    QTest::newRow("left") << Qt::LeftButton << 2;
    QTest::newRow("right") << Qt::RightButton << 0;
    QTest::newRow("middle") << Qt::MiddleButton << 0;
}

void TestControls::onlyTheLeftButtonSelects() {
    QFETCH(Qt::MouseButton, button);
    ListBox list(QStringLiteral("fntLst"), ListBox::Sorting::Sorted);
    list.addItems({"A", "B", "C"});
    list.show();
    list.setListIndex(0);
    QSignalSpy mouseUps(&list, &ListBox::mouseUp);
    const QRect third = list.visualRect(list.model()->index(2, 0));
    QTest::mouseClick(list.viewport(), button, {}, third.center());
    QTEST(list.listIndex(), "selected");
    QCOMPARE(mouseUps.count(), 1);
    QCOMPARE(mouseUps.first().at(0).value<Qt::MouseButton>(), button);
}

void TestControls::removingSelectedEntryLeavesNothingSelected() {
    ListBox list(QStringLiteral("fntLst"), ListBox::Sorting::Sorted);
    list.addItems({"A", "B", "C"});
    list.setListIndex(1);
    QSignalSpy clicks(&list, &ListBox::clickRaised);
    list.removeItem(1);
    QCOMPARE(list.listIndex(), -1);
    QCOMPARE(list.items(), QStringList({"A", "C"}));
    QCOMPARE(clicks.count(), 0);

    list.setListIndex(1);
    list.removeItem(0);
    QCOMPARE(list.listIndex(), 0);
    QCOMPARE(list.text(), QStringLiteral("C"));
}

namespace {
QList<int> highlightedRows(const ListBox &list) {
    QList<int> rows;
    for (const QModelIndex &index : list.selectionModel()->selectedIndexes())
        rows.append(index.row());
    return rows;
}
} // namespace

void TestControls::gainingFocusSelectsNothing_data() {
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::newRow("tab") << Qt::TabFocusReason;
    QTest::newRow("back from a menu") << Qt::PopupFocusReason;
    QTest::newRow("window activated") << Qt::ActiveWindowFocusReason;
}

// Qt makes the first row current when a list gains the focus; that is not a
// choice of the user's and must neither select nor raise Click.
void TestControls::gainingFocusSelectsNothing() {
    QFETCH(Qt::FocusReason, reason);
    ListBox list(QStringLiteral("fntLst"), ListBox::Sorting::Sorted);
    list.addItems({"A", "B", "C"});
    list.show();
    QSignalSpy clicks(&list, &ListBox::clickRaised);
    QFocusEvent focusIn(QEvent::FocusIn, reason);
    QApplication::sendEvent(&list, &focusIn);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(list.listIndex(), -1);

    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.listIndex(), 0);
    QCOMPARE(clicks.count(), 1);
}

void TestControls::userCannotEmptyTheSelection_data() {
    QTest::addColumn<QString>("gesture");
    QTest::newRow("ctrl+click on the entry") << "ctrl-click";
    QTest::newRow("ctrl+space") << "ctrl-space";
    QTest::newRow("click below the last entry") << "click-empty";
}

void TestControls::userCannotEmptyTheSelection() {
    QFETCH(QString, gesture);
    ListBox list(QStringLiteral("fntLst"), ListBox::Sorting::Sorted);
    list.resize(200, 200);
    list.addItems({"A", "B", "C"});
    list.show();
    list.setListIndex(1);
    QSignalSpy clicks(&list, &ListBox::clickRaised);
    const QRect second = list.visualRect(list.model()->index(1, 0));
    if (gesture == QLatin1String("ctrl-click"))
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, second.center());
    else if (gesture == QLatin1String("ctrl-space"))
        QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
    else
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, {10, list.viewport()->height() - 5});
    QCOMPARE(list.listIndex(), 1);
    QCOMPARE(highlightedRows(list), QList<int>{1});
    QCOMPARE(clicks.count(), 0);
}

// A Click handler that removes the clicked entry (a font found broken, say)
// must not leave the press to select the entry that moved under the pointer.
void TestControls::entryRemovedByItsClickStaysRemoved() {
    ListBox list(QStringLiteral("fntLst"), ListBox::Sorting::Sorted);
    list.addItems({"A", "B", "C"});
    list.show();
    connect(&list, &ListBox::clickRaised, &list, [&list] { list.removeItem(list.listIndex()); });
    const QRect second = list.visualRect(list.model()->index(1, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(list.items(), QStringList({"A", "C"}));
    QCOMPARE(list.listIndex(), -1);
    QCOMPARE(highlightedRows(list), QList<int>{});
}

void TestControls::keysWithNothingSelected_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("selected"); // -1: further down than the first entry
    QTest::newRow("down") << int(Qt::Key_Down) << 0;
    QTest::newRow("home") << int(Qt::Key_Home) << 0;
    QTest::newRow("end") << int(Qt::Key_End) << 49;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << -1;
}

void TestControls::keysWithNothingSelected() {
    QFETCH(int, key);
    QFETCH(int, selected);
    ListBox list(QStringLiteral("fntLst"), ListBox::Sorting::Unsorted);
    list.resize(200, 100);
    for (int i = 0; i < 50; ++i)
        list.addItem(QString::number(i));
    list.show();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&list, &focusIn);
    QTest::keyClick(&list, Qt::Key(key));
    if (selected < 0)
        QVERIFY(list.listIndex() > 0 && list.listIndex() < 49);
    else
        QCOMPARE(list.listIndex(), selected);
}

void TestControls::arrowAfterRemovalSelectsTheNextEntry_data() {
    QTest::addColumn<int>("removed");
    QTest::newRow("first entry") << 0;
    QTest::newRow("middle entry") << 2;
}

// As after a broken font is taken out of the list: focus comes back from the
// message, and the arrow goes on from where the entry was.
void TestControls::arrowAfterRemovalSelectsTheNextEntry() {
    QFETCH(int, removed);
    ListBox list(QStringLiteral("fntLst"), ListBox::Sorting::Sorted);
    list.addItems({"A", "B", "C", "D", "E"});
    list.show();
    list.setListIndex(removed);
    const QString next = list.list(removed + 1);
    list.removeItem(removed);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&list, &focusIn);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.text(), next);
}

void TestControls::scrollBarMovesByKeys() {
    ScrollBar bar(QStringLiteral("vscVS"), Qt::Vertical);
    bar.setLimits(2, 80, 1, 10);
    QVERIFY(bar.setValueChecked(14));
    QVERIFY(bar.focusPolicy() & Qt::TabFocus);
    QSignalSpy changes(&bar, &ScrollBar::changeRaised);
    QTest::keyClick(&bar, Qt::Key_PageDown);
    QTest::keyClick(&bar, Qt::Key_Down);
    QCOMPARE(bar.value(), 25);
    QCOMPARE(changes.count(), 2);
}

void TestControls::multiLineTextPassesTabOn() {
    QWidget window;
    auto *text = new MultiLineTextBox(QStringLiteral("txtT"), &window);
    auto *next = new TextBox(QStringLiteral("txtS"), &window);
    text->setText(QStringLiteral("Sample"));
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
    QCOMPARE(text->text(), QStringLiteral("Sample"));
}

void TestControls::columnsRunDownThenAcross() {
    ListBox list(QStringLiteral("lstChrs"), ListBox::Sorting::Unsorted);
    QStringList items;
    for (int i = 0; i < 60; ++i)
        items.append(QString::number(i));
    list.addItems(items);
    list.resize(400, 120);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    const auto placeOf = [&list](int row) { return list.visualRect(list.model()->index(row, 0)); };
    for (int columns : {4, 2}) {
        list.setColumns(columns);
        QCOMPARE(list.columns(), columns);
        const int columnWidth = list.viewport()->width() / columns;
        int perColumn = 1;
        while (placeOf(perColumn).left() == placeOf(0).left())
            ++perColumn;
        QVERIFY2(perColumn > 1 && perColumn < 60, qPrintable(QString::number(perColumn)));
        QVERIFY(placeOf(1).top() > placeOf(0).top());
        QCOMPARE(placeOf(perColumn).left() - placeOf(0).left(), columnWidth);
        QCOMPARE(placeOf(perColumn).top(), placeOf(0).top());
    }
    // More columns than fit: the list scrolls sideways.
    QVERIFY(list.horizontalScrollBar()->maximum() > 0);

    // The page keys move sideways through a page of entries and back.
    list.setListIndex(0);
    list.setFocus();
    int perColumn = 1;
    while (placeOf(perColumn).left() == placeOf(0).left())
        ++perColumn;
    QTest::keyClick(&list, Qt::Key_PageDown);
    QCOMPARE(list.listIndex(), perColumn * 2 - 1);
    QVERIFY(placeOf(list.listIndex()).left() > placeOf(0).left());
    QTest::keyClick(&list, Qt::Key_PageDown);
    QTest::keyClick(&list, Qt::Key_PageUp);
    QCOMPARE(list.listIndex(), perColumn * 2 - 1);
    QTest::keyClick(&list, Qt::Key_PageUp);
    QCOMPARE(list.listIndex(), 0);
}

void TestControls::scrollBarRefusesOutOfRange() {
    ScrollBar bar(QStringLiteral("vscVS"), Qt::Vertical);
    bar.setLimits(2, 80, 1, 10);
    QVERIFY(bar.setValueChecked(14));
    QSignalSpy changes(&bar, &ScrollBar::changeRaised);
    QVERIFY(!bar.setValueChecked(81));
    QVERIFY(!bar.setValueChecked(1));
    QCOMPARE(bar.value(), 14);
    QCOMPARE(changes.count(), 0);
    QVERIFY(bar.setValueChecked(80));
    QCOMPARE(changes.count(), 1);
}

void TestControls::scrollBarDragRaisesScrollThenChange() {
    ScrollBar bar(QStringLiteral("hscF"), Qt::Horizontal);
    bar.setLimits(8, 80, 1, 1);
    QSignalSpy changes(&bar, &ScrollBar::changeRaised);
    QSignalSpy scrolls(&bar, &ScrollBar::scrollRaised);
    bar.setSliderDown(true);
    bar.setSliderPosition(20);
    bar.setSliderPosition(30);
    QCOMPARE(scrolls.count(), 2);
    QCOMPARE(changes.count(), 0);
    bar.setSliderDown(false);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(bar.value(), 30);
}

void TestControls::labelChangeAndAmpersand() {
    Label label(QStringLiteral("lblS"));
    QSignalSpy changes(&label, &Label::changeRaised);
    label.setUseMnemonic(false);
    label.setCaption(QStringLiteral("Fish & Chips"));
    QCOMPARE(label.text(), QStringLiteral("Fish & Chips"));
    label.setCaption(QStringLiteral("Fish & Chips"));
    QCOMPARE(changes.count(), 2);

    Label heading(QStringLiteral("lblDum"), 1);
    heading.setCaption(QStringLiteral("&Quick && easy"));
    QCOMPARE(heading.text(), QStringLiteral("Quick & easy"));
    QCOMPARE(heading.objectName(), QStringLiteral("lblDum_1"));
}

void TestControls::optionGroupClearsOthersAndClicks() {
    QWidget panel;
    OptionButton first(QStringLiteral("optSymF"), 0, &panel);
    OptionButton second(QStringLiteral("optSymF"), 1, &panel);
    QSignalSpy firstClicks(&first, &OptionButton::clickRaised);
    QSignalSpy secondClicks(&second, &OptionButton::clickRaised);

    first.setValue(true);
    QCOMPARE(firstClicks.count(), 1);
    second.click(); // as a user's click
    QVERIFY(second.value());
    QVERIFY(!first.value());
    QCOMPARE(secondClicks.count(), 1);
    second.click(); // choosing the chosen one again still clicks
    QCOMPARE(secondClicks.count(), 2);
    first.mark();
    QVERIFY(first.value() && !second.value());
    QCOMPARE(firstClicks.count(), 1);
}

void TestControls::disabledChildKeepsItsCursor() {
    QWidget container;
    container.resize(200, 100);
    Label available(QStringLiteral("lblF"), 0, &container);
    Label unavailable(QStringLiteral("lblF"), 1, &container);
    available.setGeometry(0, 0, 50, 20);
    unavailable.setGeometry(60, 0, 50, 20);
    DisabledChildCursor cursors(&container);
    for (Label *label : {&available, &unavailable}) {
        label->setCursor(Qt::PointingHandCursor);
        cursors.watchChild(label);
    }
    unavailable.setEnabled(false);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));

    QTest::mouseMove(&unavailable, QPoint(25, 10));
    QTRY_COMPARE(container.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(&available, QPoint(25, 10));
    QTRY_COMPARE(container.cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(&unavailable, QPoint(25, 10));
    QTRY_COMPARE(container.cursor().shape(), Qt::PointingHandCursor);
}

void TestControls::twipsRoundTrip() {
    QWidget widget;
    twips::place(&widget, 60, -75, 9165, 6765);
    QCOMPARE(widget.geometry(), QRect(4, -5, 611, 451));
    QCOMPARE(twips::width(&widget), 9165.0f);
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
