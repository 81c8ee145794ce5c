// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/printersetupdialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Typeloom;

// Acts on the printer set-up dialog once it is shown, the way a user would.
// The dialog is modal: the test arms the driver, then runs the command that
// opens it.
class SetupDialogDriver : public QObject {
public:
    using Action = std::function<void(PrinterSetupDialog &)>;

    explicit SetupDialogDriver(Action action)
        : m_action(std::move(action)) {
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, &SetupDialogDriver::poll);
        m_poll.start();
    }

    bool wasShown() const { return m_shown; }

    template <typename T> static T *child(PrinterSetupDialog &dialog, const char *name) {
        return dialog.findChild<T *>(QString::fromLatin1(name));
    }
    static void choose(QComboBox *combo, const QString &text) {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int step = 0; combo->currentText() != text && step < combo->count(); ++step)
            QTest::keyClick(combo, Qt::Key_Down);
    }
    static void press(PrinterSetupDialog &dialog, QDialogButtonBox::StandardButton which) {
        child<QDialogButtonBox>(dialog, "buttons")->button(which)->click();
    }

private:
    void poll() {
        auto *dialog = qobject_cast<PrinterSetupDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        m_poll.stop();
        m_shown = true;
        m_action(*dialog);
        // An action that leaves the dialog open would hang the test.
        if (dialog->isVisible())
            dialog->reject();
    }

    Action m_action;
    QTimer m_poll;
    bool m_shown = false;
};
