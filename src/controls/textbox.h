// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/control.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace Typeloom {

// Single-line text box; Change is raised on every change of its text.
class TextBox : public WidgetControl<QLineEdit> {
    Q_OBJECT
public:
    explicit TextBox(const QString &name, QWidget *parent = nullptr);

    QString kindName() const override { return QStringLiteral("TextBox"); }

Q_SIGNALS:
    void changeRaised();
};

// Multi-line text box for free text; the program only sets its font.
class MultiLineTextBox : public WidgetControl<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit MultiLineTextBox(const QString &name, QWidget *parent = nullptr);

    QString kindName() const override { return QStringLiteral("TextBox"); }

    // Line ends read back as CR LF, the way they are given.
    QString text() const { return toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")); }
    void setText(const QString &text) { setPlainText(text); }

Q_SIGNALS:
    void changeRaised();
};

} // namespace Typeloom
