// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/jumplabel.h"

#include <QAccessibleWidget>

namespace Typeloom {

namespace {

// The label as a screen reader should see it: a button that can be pressed
// while enabled.
class JumpLabelAccessible : public QAccessibleWidget {
public:
    explicit JumpLabelAccessible(JumpLabel *label)
        : QAccessibleWidget(label, QAccessible::Button) {}

    QStringList actionNames() const override {
        if (!widget()->isEnabled())
            return {};
        return {pressAction()};
    }

    void doAction(const QString &actionName) override {
        if (actionName == pressAction())
            static_cast<JumpLabel *>(widget())->press();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *jumpLabelAccessible(const QString &, QObject *object) {
    if (auto *label = qobject_cast<JumpLabel *>(object))
        return new JumpLabelAccessible(label);
    return nullptr;
}

} // namespace

JumpLabel::JumpLabel(const QString &name, int index, QWidget *parent)
    : Label(name, index, parent) {
    // Installed before the first label is seen by any assistive technology.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(jumpLabelAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::NoFocus);
}

void JumpLabel::press() {
    if (isEnabled())
        Q_EMIT clickRaised();
}

} // namespace Typeloom
