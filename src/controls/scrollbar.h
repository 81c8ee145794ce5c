// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/control.h"

#include <QScrollBar>

namespace Typeloom {

// A scroll bar whose value changes raise Change, except while the thumb is
// dragged, when Scroll is raised for every step and Change once on release.
// A value outside min..max is refused, not clamped. On a horizontal bar the
// Right and Up keys raise the value and Left and Down lower it.
class ScrollBar : public WidgetControl<QScrollBar> {
    Q_OBJECT
public:
    ScrollBar(const QString &name, Qt::Orientation orientation, QWidget *parent = nullptr);

    QString kindName() const override {
        return orientation() == Qt::Vertical ? QStringLiteral("VScrollBar")
                                             : QStringLiteral("HScrollBar");
    }

    void setLimits(int min, int max, int smallChange, int largeChange);
    // Returns false, leaving the value unchanged, when value is out of range.
    [[nodiscard]] bool setValueChecked(int value);

Q_SIGNALS:
    void changeRaised();
    void scrollRaised();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onValueChanged();
    void onSliderReleased();

    int m_valueAtPress = 0;
};

} // namespace Typeloom
