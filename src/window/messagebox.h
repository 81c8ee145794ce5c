// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace Typeloom {

// Modal message boxes. The icon, title, text and buttons are all visible to a
// test double, which also chooses the answer.
class MessageBox {
    Q_DISABLE_COPY(MessageBox)

public:
    MessageBox() = default;
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore, RetryCancel };
    enum class Answer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };

    virtual ~MessageBox() = default;
    virtual Answer show(QWidget *parent, const QString &text, Buttons buttons, Icon icon,
                        const QString &title) = 0;
};

class QtMessageBox : public MessageBox {
public:
    Answer show(QWidget *parent, const QString &text, Buttons buttons, Icon icon,
                const QString &title) override;
};

} // namespace Typeloom
