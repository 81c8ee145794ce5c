// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/layoutcontroller.h"
#include "controls/twips.h"
#include "window/frmtypeloom.h"

#include <QTest>

using namespace Typeloom;

namespace {
int px(float twips) {
    return twips::toPixels(twips);
}

// Where every control the layout moves must stand for the window's present
// size, and the design places the layout must leave alone, all in pixels.
void verifyLayout(frmTypeloom &f) {
    const float W = twips::fromPixels(f.frameGeometry().width());
    const float CW = twips::fromPixels(f.clientArea()->width());
    const float CH = twips::fromPixels(f.clientArea()->height());
    for (int view : {0, 1}) {
        QCOMPARE(f.fraA(view)->size(), QSize(px(CW), px(CH + 75)));
        QCOMPARE(f.fraA(view)->pos(), QPoint(0, px(-75)));
    }
    QCOMPARE(f.Picture4->pos(), QPoint(px(CW) - px(4590), px(CH + 75) - px(450)));
    QCOMPARE(f.vscVS->geometry(), QRect(px(W - 435), px(435), px(285), px(CH - 2700)));
    QCOMPARE(f.lblVS->x(), px(W - 405));
    const float lblDum3Width = twips::width(f.lblDum(3));
    QCOMPARE(f.lblDum(3)->x(), px((W - 5850) / 2 + 5850 - lblDum3Width / 2));
    // The preview fills the area right of txtT after every resize.
    QCOMPARE(f.lblS->geometry(), QRect(px(5850), px(705), px(W - 5850), px(CH)));
    QCOMPARE(f.fraA(2)->pos(), QPoint(px(60), px(CH - 1200)));
    QCOMPARE(f.fraA(3)->pos(), QPoint(px(CW - 3135), px(CH - 1200) - px(915)));
    QCOMPARE(f.fntLst->geometry(), QRect(px(60), px(1500), px(2910), px(CH - 2660)));
    QCOMPARE(f.lstQM->geometry(), QRect(px(3000), px(1500), px(2910), px(CH - 2660)));
    QCOMPARE(f.txtT->geometry(), QRect(px(60), px(120), px(5850), px(1125)));
    QCOMPARE(f.lstChrs->geometry(), QRect(px(30), px(120), px(CW - 60), px(CH - 600)));
    QCOMPARE(f.lblSize->pos(), QPoint(px(120), px(CH - 450)));
    QCOMPARE(f.hscF->pos(), QPoint(px(75), px(CH - 240)));
}

QList<QRect> childGeometries(const frmTypeloom &form) {
    QList<QRect> places;
    for (const QWidget *child : form.clientArea()->findChildren<QWidget *>())
        places.append(child->geometry());
    return places;
}
} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void followsSize_data();
    void followsSize();
    void snapsToMinimumSize();
    void opensAtDesignSize();
    void lblSSettlesAtTxtTEdge();
    void opensWithPreviewSettled_data();
    void opensWithPreviewSettled();
    void maximiseStretchesAndMoves();
    void previewStaysBeneathOtherControls();
    void minimisedMovesNothing();

private:
    void resizeTo(const QSize &size);

    std::unique_ptr<frmTypeloom> m_form;
    std::unique_ptr<LayoutController> m_layout;
};

void TestLayout::init() {
    m_form = std::make_unique<frmTypeloom>();
    m_layout = std::make_unique<LayoutController>(*m_form);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestLayout::cleanup() {
    m_layout.reset();
    m_form.reset();
}

void TestLayout::resizeTo(const QSize &size) {
    m_form->resize(size);
    QTRY_COMPARE(m_form->size(), size.expandedTo(m_form->minimumSize()));
}

void TestLayout::followsSize_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("mapView");
    QTest::newRow("wider and taller, main view") << QSize(900, 700) << false;
    QTest::newRow("wider and taller, map view") << QSize(900, 700) << true;
    QTest::newRow("just above the minimum, map view") << QSize(640, 480) << true;
}

void TestLayout::followsSize() {
    QFETCH(QSize, size);
    QFETCH(bool, mapView);
    if (mapView) {
        m_form->fraA(0)->hide();
        m_form->fraA(1)->show();
    }
    resizeTo(size);
    verifyLayout(*m_form);
    QCOMPARE(m_form->fraA(0)->isVisible(), !mapView);
}

void TestLayout::snapsToMinimumSize() {
    const QSize frame = m_form->frameGeometry().size() - m_form->size();
    const QSize minimumOuter(px(LayoutController::kMinimumOuterWidth),
                             px(LayoutController::kMinimumOuterHeight));
    QCOMPARE(m_form->minimumSize(), minimumOuter - frame);

    resizeTo(QSize(800, 600));
    m_form->resize(300, 200);
    QTRY_COMPARE(m_form->frameGeometry().size(), minimumOuter);
    verifyLayout(*m_form);
}

// The minimum leaves room for the frame, so it raises the design size no
// further than the outer minimum needs.
void TestLayout::opensAtDesignSize() {
    frmTypeloom form;
    const QSize design = form.size();
    LayoutController layout(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QSize frame = form.frameGeometry().size() - form.size();
    const QSize minimumOuter(px(LayoutController::kMinimumOuterWidth),
                             px(LayoutController::kMinimumOuterHeight));
    QCOMPARE(form.size(), design.expandedTo(minimumOuter - frame));
}

void TestLayout::lblSSettlesAtTxtTEdge() {
    resizeTo(QSize(820, 560));
    resizeTo(QSize(820, 600));
    QCOMPARE(m_form->lblS->x(), m_form->txtT->width());
    QCOMPARE(m_form->lblS->x() + m_form->lblS->width(), m_form->frameGeometry().width());
}

void TestLayout::opensWithPreviewSettled_data() {
    QTest::addColumn<QSize>("restored");
    QTest::newRow("design size") << QSize();
    QTest::newRow("restored larger") << QSize(900, 600);
}

// A size given before the window shows (the position keeper's, at start-up)
// reaches it as one resize; the window must still open with the preview
// spanning from txtT's edge to the window's right edge.
void TestLayout::opensWithPreviewSettled() {
    QFETCH(QSize, restored);
    frmTypeloom form;
    LayoutController layout(form);
    if (restored.isValid())
        form.resize(restored);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.lblS->x(), form.txtT->width());
    QCOMPARE(form.lblS->x() + form.lblS->width(), form.frameGeometry().width());
}

void TestLayout::maximiseStretchesAndMoves() {
    resizeTo(m_form->minimumSize());
    const QRect txtT = m_form->txtT->geometry();
    const QRect vscVS = m_form->vscVS->geometry();
    const QRect lblS = m_form->lblS->geometry();
    const QRect lstChrs = m_form->lstChrs->geometry();
    const QPoint detailPanel = m_form->fraA(3)->pos();

    m_form->showMaximized();
    QTRY_VERIFY(m_form->width() > txtT.width() + lblS.width() + 20);
    QTRY_VERIFY(m_form->vscVS->x() > vscVS.x());
    QVERIFY(m_form->vscVS->height() > vscVS.height());
    QVERIFY(m_form->lblS->width() > lblS.width());
    QVERIFY(m_form->lstChrs->width() > lstChrs.width());
    QVERIFY(m_form->fraA(3)->x() > detailPanel.x() && m_form->fraA(3)->y() > detailPanel.y());
    QCOMPARE(m_form->txtT->geometry(), txtT);
    QCOMPARE(m_form->fntLst->width(), px(2910));
    QCOMPARE(m_form->lstQM->width(), px(2910));
}

// The preview is a label drawn on the view itself: whatever its text size,
// the lists take their own clicks and the panels hide it.
void TestLayout::previewStaysBeneathOtherControls() {
    QFont large = m_form->lblS->font();
    large.setPointSize(80);
    m_form->lblS->setFont(large);
    m_form->lblS->setCaption(QStringList(20, QString(6, QChar(0x2588))).join(QLatin1Char('\n')));
    // The preview starts at txtT's width, a little left of the quick-match
    // list's right edge.
    const QRect overlap = m_form->lblS->geometry().intersected(m_form->lstQM->geometry());
    QVERIFY(!overlap.isEmpty());

    const QPoint inList = m_form->fraA(0)->mapTo(m_form.get(), overlap.center());
    QWidget *hit = m_form->childAt(inList);
    QVERIFY(hit == m_form->lstQM || m_form->lstQM->isAncestorOf(hit));

    // Between the first two rows of jump labels the detail panel shows its own face.
    const QPoint gap = m_form->fraA(3)->mapTo(m_form.get(), QPoint(2, px(15 + 255) + 3));
    const QImage window = m_form->grab().toImage();
    QCOMPARE(QColor(window.pixel(gap)), m_form->fraA(3)->palette().color(QPalette::Window));
}

void TestLayout::minimisedMovesNothing() {
    // Two sizes of the same width, so that lblS has settled.
    resizeTo(QSize(760, 520));
    resizeTo(QSize(760, 540));
    const QList<QRect> before = childGeometries(*m_form);

    m_form->setWindowState(Qt::WindowMinimized);
    m_form->resize(900, 700);
    QTRY_COMPARE(m_form->size(), QSize(900, 700));
    m_layout->resizeControls();
    QCOMPARE(childGeometries(*m_form), before);

    m_form->setWindowState(Qt::WindowNoState);
    resizeTo(QSize(760, 540));
    QCOMPARE(childGeometries(*m_form), before);
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
