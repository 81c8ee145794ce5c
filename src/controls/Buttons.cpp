#include "controls/Buttons.h"

#include <QSignalBlocker>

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
    connect(this, &QCheckBox::toggled, this, &CheckBox::click);
}

bool CheckBox::setCaption(const QString &caption) {
    setText(caption);
    return true;
}

OptionButton::OptionButton(const QString &name, int index, QWidget *parent)
    : WidgetControl(name, index, parent) {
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
