// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/label.h"

namespace Typeloom {

// A label that jumps to the fonts beginning with its character. A screen
// reader sees a button, named by the widget's accessible name, whose press
// action raises clickRaised as a mouse click on the label does. It takes no focus:
// the keyboard reaches the same fonts through the search box.
class JumpLabel : public Label {
    Q_OBJECT
public:
    explicit JumpLabel(const QString &name, int index = -1, QWidget *parent = nullptr);

    // Raises clickRaised while the label is enabled.
    void press();
};

} // namespace Typeloom
