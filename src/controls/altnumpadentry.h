// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace Typeloom {

// Types a Windows-1252 character by its decimal code in a text box, the way
// the character map's keystroke hint says: hold Alt, type the code on the
// numeric keypad, release Alt. Alt+0233 gives "é", Alt+65 gives "A". The
// keypad's digits count with Num Lock on or off. Codes outside 32 to 255 type
// nothing, and a key that types something else meanwhile abandons the code.
class AltNumpadEntry : public QObject {
    Q_OBJECT
public:
    // Watches the text box's keys; the text box owns the entry.
    static void attach(QWidget *textBox);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit AltNumpadEntry(QWidget *textBox);

    bool onKeyPress(const QKeyEvent &event);
    void onAltReleased();
    void reset();

    QWidget *m_textBox;
    int m_code = 0;
    bool m_typing = false;
};

} // namespace Typeloom
