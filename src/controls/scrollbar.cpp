// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/scrollbar.h"

#include <QKeyEvent>

namespace Typeloom {

ScrollBar::ScrollBar(const QString &name, Qt::Orientation orientation, QWidget *parent)
    : WidgetControl(name, -1, orientation, parent) {
    // A stop in the Tab order, so the arrow and page keys can move it.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QScrollBar::valueChanged, this, &ScrollBar::onValueChanged);
    connect(this, &QScrollBar::sliderPressed, this, [this] { m_valueAtPress = value(); });
    connect(this, &QScrollBar::sliderReleased, this, &ScrollBar::onSliderReleased);
}

void ScrollBar::setLimits(int min, int max, int smallChange, int largeChange) {
    setRange(min, max);
    setSingleStep(smallChange);
    setPageStep(largeChange);
}

bool ScrollBar::setValueChecked(int newValue) {
    if (newValue < minimum() || newValue > maximum())
        return false;
    setValue(newValue);
    return true;
}

// QScrollBar inverts its keys so that Up moves a vertical bar's thumb up, to
// lower values; on a horizontal bar that turns Right into a step down. Only
// the arrows are put right: the page keys keep Page Up lowering the value.
void ScrollBar::keyPressEvent(QKeyEvent *event) {
    if (orientation() == Qt::Horizontal) {
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Up:
            triggerAction(SliderSingleStepAdd);
            event->accept();
            return;
        case Qt::Key_Left:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepSub);
            event->accept();
            return;
        default:
            break;
        }
    }
    QScrollBar::keyPressEvent(event);
}

void ScrollBar::onValueChanged() {
    if (isSliderDown())
        Q_EMIT scrollRaised();
    else
        Q_EMIT changeRaised();
}

void ScrollBar::onSliderReleased() {
    if (value() != m_valueAtPress)
        Q_EMIT changeRaised();
}

} // namespace Typeloom
