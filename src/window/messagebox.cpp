// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/messagebox.h"

#include <QMessageBox>

namespace Typeloom {

namespace {

QMessageBox::StandardButtons standardButtons(MessageBox::Buttons buttons) {
    switch (buttons) {
    case MessageBox::Buttons::Ok:
        return QMessageBox::Ok;
    case MessageBox::Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageBox::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageBox::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageBox::Buttons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MessageBox::Buttons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon messageIcon(MessageBox::Icon icon) {
    switch (icon) {
    case MessageBox::Icon::None:
        return QMessageBox::NoIcon;
    case MessageBox::Icon::Information:
        return QMessageBox::Information;
    case MessageBox::Icon::Warning:
        return QMessageBox::Warning;
    case MessageBox::Icon::Critical:
        return QMessageBox::Critical;
    case MessageBox::Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

MessageBox::Answer answerOf(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return MessageBox::Answer::Yes;
    case QMessageBox::No:
        return MessageBox::Answer::No;
    case QMessageBox::Abort:
        return MessageBox::Answer::Abort;
    case QMessageBox::Retry:
        return MessageBox::Answer::Retry;
    case QMessageBox::Ignore:
        return MessageBox::Answer::Ignore;
    case QMessageBox::Ok:
        return MessageBox::Answer::Ok;
    default:
        return MessageBox::Answer::Cancel;
    }
}

} // namespace

MessageBox::Answer QtMessageBox::show(QWidget *parent, const QString &text, Buttons buttons,
                                      Icon icon, const QString &title) {
    QMessageBox box(messageIcon(icon), title, text, standardButtons(buttons), parent);
    box.setTextFormat(Qt::PlainText);
    return answerOf(box.exec());
}

} // namespace Typeloom
