#include "controls/ScrollBar.h"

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

void ScrollBar::onValueChanged() {
    if (isSliderDown())
        emit scrollRaised();
    else
        emit changeRaised();
}

void ScrollBar::onSliderReleased() {
    if (value() != m_valueAtPress)
        emit changeRaised();
}

} // namespace Typeloom
