// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/layoutcontroller.h"

#include "controls/twips.h"
#include "window/frmtypeloom.h"

#include <QEvent>

namespace Typeloom {

namespace {
// The view frames stand at top -75 and reach 75 below the client area's top.
constexpr float kFrameOverlap = 75.0f;
constexpr float kSizeBarBottomReserve = 2700.0f;
constexpr float kSizeBarRightOffset = 435.0f;
constexpr float kSizeLabelRightOffset = 405.0f;
constexpr float kBottomPanelOffset = 1200.0f;
constexpr float kDetailPanelLift = 915.0f;
constexpr float kDetailPanelRightOffset = 3135.0f;
constexpr float kListBottomReserve = 2660.0f;
constexpr float kMapListWidthMargin = 60.0f;
constexpr float kMapListHeightMargin = 600.0f;
constexpr float kMapSizeLabelOffset = 450.0f;
constexpr float kMapSizeBarOffset = 240.0f;

// A control cannot take a negative size; it keeps the one it has.
void setWidth(QWidget *widget, float width) {
    if (width >= 0.0f)
        twips::setWidth(widget, width);
}

void setHeight(QWidget *widget, float height) {
    if (height >= 0.0f)
        twips::setHeight(widget, height);
}
} // namespace

LayoutController::LayoutController(frmTypeloom &form, QObject *parent)
    : QObject(parent)
    , m_form(form) {
    connect(&m_form, &frmTypeloom::resized, this, &LayoutController::resizeControls);
    m_form.installEventFilter(this);
}

bool LayoutController::eventFilter(QObject *watched, QEvent *event) {
    if (watched != &m_form)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        if (!m_shown) {
            m_shown = true;
            onFirstShow();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // A window manager frames the window only after it is shown, and
        // reports that as a move of the window inside its new frame. A
        // maximised frame often lacks the borders, so only the normal one counts.
        if (m_shown && isNormal() && frameMargins() != m_minimumFrame)
            adoptFrame();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool LayoutController::isNormal() const {
    return !(m_form.windowState() &
             (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

// The border and title bar the window manager draws around the window; none
// until the window has been shown and decorated.
QSize LayoutController::frameMargins() const {
    return m_form.frameGeometry().size() - m_form.size();
}

// The window opens at the size it was given (the design size, or a restored
// one) unless that is below the minimum. Where the frame is not known yet,
// the minimum counts none, which is right where nothing frames the window;
// the size it raised the window to is noted, so the window can go back once
// a frame turns up and the minimum becomes smaller.
void LayoutController::onFirstShow() {
    if (isNormal()) {
        m_openingSize = m_form.size();
        applyMinimumSize();
        if (m_minimumFrame->isEmpty())
            m_raisedSize = m_form.size();
    }
    resizeControls();
}

void LayoutController::adoptFrame() {
    const bool untouched = m_raisedSize.isValid() && m_form.size() == m_raisedSize;
    applyMinimumSize();
    if (m_minimumFrame->isEmpty())
        return;
    if (untouched)
        m_form.resize(m_openingSize.expandedTo(m_form.minimumSize()));
    m_raisedSize = QSize();
}

// The window's minimum size excludes the frame, the rule's size includes it,
// so the frame is taken off; the window manager then keeps the user's
// dragging at or above the minimum.
void LayoutController::applyMinimumSize() {
    m_minimumFrame = frameMargins();
    const QSize minimum =
        QSize(twips::toPixels(kMinimumOuterWidth), twips::toPixels(kMinimumOuterHeight)) -
        *m_minimumFrame;
    if (m_form.minimumSize() != minimum)
        m_form.setMinimumSize(minimum);
}

void LayoutController::resizeControls() {
    if (m_form.isMinimized())
        return;
    keepMinimumOuterSize();

    const float W = twips::fromPixels(m_form.width() + frameMargins().width());
    const float CW = twips::width(m_form.clientArea());
    const float CH = twips::height(m_form.clientArea());
    layOutViews(CW, CH);
    layOutPreview(W, CH);
    layOutPanelsAndLists(CW, CH);
    layOutMap(CW, CH);
    keepSampleToItsArea();
}

// Before the window is first shown there is no minimum yet: its frame is not
// known, and the size it is to open at is kept until then.
void LayoutController::keepMinimumOuterSize() {
    if (!m_minimumFrame)
        return;
    const QSize frame = *m_minimumFrame;
    if (twips::fromPixels(m_form.width() + frame.width()) < kMinimumOuterWidth)
        m_form.resize(twips::toPixels(kMinimumOuterWidth) - frame.width(), m_form.height());
    if (twips::fromPixels(m_form.height() + frame.height()) < kMinimumOuterHeight)
        m_form.resize(m_form.width(), twips::toPixels(kMinimumOuterHeight) - frame.height());
}

// Both views stand in the same place and are laid out together, whichever of
// them shows, so that switching views needs no layout of its own.
void LayoutController::layOutViews(float CW, float CH) {
    frmTypeloom &f = m_form;
    setWidth(f.fraA(frmTypeloom::MainView), CW);
    setHeight(f.fraA(frmTypeloom::MainView), CH + kFrameOverlap);
    setWidth(f.fraA(frmTypeloom::MapView), twips::width(f.fraA(frmTypeloom::MainView)));
    setHeight(f.fraA(frmTypeloom::MapView), twips::height(f.fraA(frmTypeloom::MainView)));
    twips::setLeft(f.Picture4,
                   twips::width(f.fraA(frmTypeloom::MapView)) - twips::width(f.Picture4));
    twips::setTop(f.Picture4,
                  twips::height(f.fraA(frmTypeloom::MapView)) - twips::height(f.Picture4));
}

void LayoutController::layOutPreview(float W, float CH) {
    frmTypeloom &f = m_form;
    setHeight(f.vscVS, CH - kSizeBarBottomReserve);
    twips::setLeft(f.vscVS, W - kSizeBarRightOffset);
    twips::setLeft(f.lblVS, W - kSizeLabelRightOffset);

    // Both centre on the area right of txtT. lblS is stretched first and
    // centred by its new width, so after every resize it fills that area; by
    // its old width it would stand half the change too far right, and run
    // under the size bar after a maximise.
    const float txtTWidth = twips::width(f.txtT);
    const float areaWidth = W - txtTWidth;
    twips::setLeft(f.lblDum(frmTypeloom::PreviewHeading),
                   areaWidth / 2.0f + txtTWidth -
                       twips::width(f.lblDum(frmTypeloom::PreviewHeading)) / 2.0f);
    setWidth(f.lblS, areaWidth);
    twips::setLeft(f.lblS, txtTWidth + (areaWidth - twips::width(f.lblS)) / 2.0f);
    setHeight(f.lblS, CH);
}

void LayoutController::layOutPanelsAndLists(float CW, float CH) {
    frmTypeloom &f = m_form;
    twips::setTop(f.fraA(frmTypeloom::BottomPanel), CH - kBottomPanelOffset);
    twips::setTop(f.fraA(frmTypeloom::DetailPanel),
                  twips::top(f.fraA(frmTypeloom::BottomPanel)) - kDetailPanelLift);
    twips::setLeft(f.fraA(frmTypeloom::DetailPanel), CW - kDetailPanelRightOffset);
    setHeight(f.fntLst, CH - kListBottomReserve);
    setHeight(f.lstQM, twips::height(f.fntLst));
}

void LayoutController::layOutMap(float CW, float CH) {
    frmTypeloom &f = m_form;
    setWidth(f.lstChrs, CW - kMapListWidthMargin);
    setHeight(f.lstChrs, CH - kMapListHeightMargin);
    twips::setTop(f.lblSize, CH - kMapSizeLabelOffset);
    twips::setTop(f.hscF, CH - kMapSizeBarOffset);
}

// lblS is stretched under the size bar and the detail panel, and its left
// edge runs under txtT. Its text is kept to its own area, right of txtT, left
// of the size bar and above the detail panel, and centred there: a text drawn
// into a rectangle it overflows is cut at the rectangle's edges, so a large
// sample never covers the jump labels, the size bar or the Bold and Italic
// boxes.
void LayoutController::keepSampleToItsArea() {
    frmTypeloom &f = m_form;
    const QRect label = f.lblS->geometry();
    const int left = f.txtT->geometry().right() + 1 - label.left();
    const int right = label.right() + 1 - f.vscVS->geometry().left();
    const int bottom = label.bottom() + 1 - f.fraA(frmTypeloom::DetailPanel)->geometry().top();
    f.lblS->setContentsMargins(qMax(0, left), 0, qMax(0, right), qMax(0, bottom));
}

} // namespace Typeloom
