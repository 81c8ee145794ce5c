// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/buttons.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QShortcutEvent>
#include <QSignalBlocker>

namespace Typeloom {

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

// The menu bar title whose access key is `key`, if any.
QAction *menuTitleWithAccessKey(const QMenuBar &bar, const QKeySequence &key) {
    for (QAction *title : bar.actions()) {
        if (title->isVisible() && title->isEnabled() &&
            QKeySequence::mnemonic(title->text()) == key)
            return title;
    }
    return nullptr;
}

} // namespace

CommandButton::CommandButton(const QString &name, int index, QWidget *parent)
    : WidgetControl(name, index, parent) {
    connect(this, &QPushButton::clicked, this, &CommandButton::clickRaised);
}

// When a button's access key is also a menu title's ("&Exit" and "&Edit"),
// Qt would take turns between the two on each press; the menu wins every time,
// as on the classic desktop.
bool CommandButton::event(QEvent *event) {
    if (event->type() == QEvent::Shortcut) {
        const auto *shortcut = static_cast<QShortcutEvent *>(event);
        auto *bar = window()->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
        QAction *title = shortcut->isAmbiguous() && bar
                             ? menuTitleWithAccessKey(*bar, shortcut->key())
                             : nullptr;
        if (title) {
            bar->setActiveAction(title);
            return true;
        }
    }
    return QPushButton::event(event);
}

bool CommandButton::setCaption(const QString &caption) {
    setText(caption);
    return true;
}

CheckBox::CheckBox(const QString &name, QWidget *parent)
    : WidgetControl(name, -1, parent) {
    setStyle(indicatorButtonStyle());
    connect(this, &QCheckBox::toggled, this, &CheckBox::clickRaised);
}

bool CheckBox::setCaption(const QString &caption) {
    setText(caption);
    return true;
}

OptionButton::OptionButton(const QString &name, int index, QWidget *parent)
    : WidgetControl(name, index, parent) {
    setStyle(indicatorButtonStyle());
    connect(this, &QRadioButton::clicked, this, &OptionButton::clickRaised);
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
    Q_EMIT clickRaised();
}

void OptionButton::mark() {
    const QSignalBlocker blocker(this);
    setChecked(true);
}

} // namespace Typeloom
