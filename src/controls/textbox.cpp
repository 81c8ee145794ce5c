// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/textbox.h"

#include "controls/altnumpadentry.h"

namespace Typeloom {

TextBox::TextBox(const QString &name, QWidget *parent)
    : WidgetControl(name, -1, parent) {
    AltNumpadEntry::attach(this);
    connect(this, &QLineEdit::textChanged, this, &TextBox::changeRaised);
}

MultiLineTextBox::MultiLineTextBox(const QString &name, QWidget *parent)
    : WidgetControl(name, -1, parent) {
    // Tab moves on to the next control rather than being typed into the text.
    setTabChangesFocus(true);
    AltNumpadEntry::attach(this);
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineTextBox::changeRaised);
}

} // namespace Typeloom
