// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/control.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace Typeloom {

class CommandButton : public WidgetControl<QPushButton> {
    Q_OBJECT
public:
    explicit CommandButton(const QString &name, int index = -1, QWidget *parent = nullptr);

    QString kindName() const override { return QStringLiteral("CommandButton"); }
    std::optional<QString> caption() const override { return text(); }
    bool setCaption(const QString &caption) override;

Q_SIGNALS:
    void clickRaised();

protected:
    bool event(QEvent *event) override;
};

// Click is raised whenever the value changes, by the user or by code.
class CheckBox : public WidgetControl<QCheckBox> {
    Q_OBJECT
public:
    explicit CheckBox(const QString &name, QWidget *parent = nullptr);

    QString kindName() const override { return QStringLiteral("CheckBox"); }
    std::optional<QString> caption() const override { return text(); }
    bool setCaption(const QString &caption) override;

    bool value() const { return isChecked(); }
    void setValue(bool ticked) { setChecked(ticked); }

Q_SIGNALS:
    void clickRaised();
};

// Option buttons sharing a container form one group: choosing one clears the
// others. Click is raised by every user click, also on the chosen button, and
// by every setValue(true) from code.
class OptionButton : public WidgetControl<QRadioButton> {
    Q_OBJECT
public:
    explicit OptionButton(const QString &name, int index = -1, QWidget *parent = nullptr);

    QString kindName() const override { return QStringLiteral("OptionButton"); }
    std::optional<QString> caption() const override { return text(); }
    bool setCaption(const QString &caption) override;

    bool value() const { return isChecked(); }
    void setValue(bool chosen);
    // Marks the button chosen without raising Click.
    void mark();

Q_SIGNALS:
    void clickRaised();
};

} // namespace Typeloom
