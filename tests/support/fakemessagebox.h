// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/messagebox.h"

#include <QList>

using namespace Typeloom;

// Records every box the program shows and answers each with a chosen answer.
class FakeMessageBox : public Typeloom::MessageBox {
public:
    struct Shown {
        QWidget *parent = nullptr;
        QString text;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
        QString title;
    };

    void setAnswer(Answer answer) { m_answer = answer; }
    // Answers for the next boxes, in order, before the set answer again.
    void queueAnswers(const QList<Answer> &answers) { m_queued += answers; }
    const QList<Shown> &shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

    Answer show(QWidget *parent, const QString &text, Buttons buttons, Icon icon,
                const QString &title) override {
        m_shown.append({parent, text, buttons, icon, title});
        return m_queued.isEmpty() ? m_answer : m_queued.takeFirst();
    }

private:
    Answer m_answer = Answer::No;
    QList<Answer> m_queued;
    QList<Shown> m_shown;
};
