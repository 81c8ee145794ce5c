#include "controls/Buttons.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QSignalBlocker>

namespace {

// The window's places for option and check boxes assume the indicator of the
// classic desktop: 13 pixels square, with the caption starting beside it about
// 16 pixels from the left edge. The desktop style's larger box and wider gap
// would cut the indicator's bottom off a 13-pixel-high control and the last
// letter off a caption that fills its place.
class DesignIndicatorStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return qMin(value, 13);
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
            return qMin(value, 3);
        default:
            return value;
        }
    }
};

QStyle *indicatorButtonStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new DesignIndicatorStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

CommandButton::CommandButton(const QString &name, int index, QWidget *parent)
    : WidgetControl(name, index, parent) {
    connect(this, &QPushButton::clicked, this, &CommandButton::click);
}

bool CommandButton::setCaption(const QString &caption) {
    setText(caption);
    return true;
}

CheckBox::CheckBox(const QString &name, QWidget *parent)
    : WidgetControl(name, -1, parent) {
    setStyle(indicatorButtonStyle());
    connect(this, &QCheckBox::toggled, this, &CheckBox::click);
}

bool CheckBox::setCaption(const QString &caption) {
    setText(caption);
    return true;
}

OptionButton::OptionButton(const QString &name, int index, QWidget *parent)
    : WidgetControl(name, index, parent) {
    setStyle(indicatorButtonStyle());
    connect(this, &QRadioButton::clicked, this, &OptionButton::click);
}

bool OptionButton::setCaption(const QString &caption) {
    setText(caption);
    return true;
}

void OptionButton::setValue(bool chosen) {
    if (!chosen) {
        // An exclusive group refuses to uncheck its chosen member directly.
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(true);
        return;
    }
    setChecked(true);
    emit click();
}

void OptionButton::mark() {
    const QSignalBlocker blocker(this);
    setChecked(true);
}
