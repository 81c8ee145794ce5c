// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/altnumpadentry.h"

#include "core/codepage.h"
#include "core/mapcodes.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

#include <optional>

namespace Typeloom {

namespace {

// Any code past this types nothing, so the sum stops growing here.
constexpr int kBeyondCodes = kLastMapCode + 1;

// The digit of a numeric-keypad key held with Alt and nothing else. With Num
// Lock off the keypad reports the cursor keys printed beside its digits.
std::optional<int> keypadDigit(const QKeyEvent &event) {
    if (event.modifiers() != (Qt::AltModifier | Qt::KeypadModifier))
        return std::nullopt;
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    switch (key) {
    case Qt::Key_Insert:
        return 0;
    case Qt::Key_End:
        return 1;
    case Qt::Key_Down:
        return 2;
    case Qt::Key_PageDown:
        return 3;
    case Qt::Key_Left:
        return 4;
    case Qt::Key_Clear:
        return 5;
    case Qt::Key_Right:
        return 6;
    case Qt::Key_Home:
        return 7;
    case Qt::Key_Up:
        return 8;
    case Qt::Key_PageUp:
        return 9;
    default:
        return std::nullopt;
    }
}

bool isAltKey(int key) {
    return key == Qt::Key_Alt;
}

// Keys that type nothing themselves: Alt repeating while it is held, the other
// modifiers, and the lock keys, which tools that type for the user press
// around each keypad key to reach its digit.
bool typesNothing(int key) {
    switch (key) {
    case Qt::Key_Alt:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_NumLock:
    case Qt::Key_CapsLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

} // namespace

void AltNumpadEntry::attach(QWidget *textBox) {
    new AltNumpadEntry(textBox);
}

AltNumpadEntry::AltNumpadEntry(QWidget *textBox)
    : QObject(textBox)
    , m_textBox(textBox) {
    textBox->installEventFilter(this);
}

bool AltNumpadEntry::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_textBox)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Claimed before any shortcut can take an Alt+keypad key.
        auto &key = static_cast<QKeyEvent &>(*event);
        if (!keypadDigit(key))
            return false;
        key.accept();
        return true;
    }
    case QEvent::KeyPress:
        return onKeyPress(static_cast<QKeyEvent &>(*event));
    case QEvent::KeyRelease:
        if (isAltKey(static_cast<QKeyEvent &>(*event).key()))
            onAltReleased();
        return false;
    case QEvent::FocusOut:
        reset();
        return false;
    default:
        return false;
    }
}

bool AltNumpadEntry::onKeyPress(const QKeyEvent &event) {
    if (const std::optional<int> digit = keypadDigit(event)) {
        m_typing = true;
        m_code = qMin(m_code * 10 + *digit, kBeyondCodes);
        return true;
    }
    // Any key that types ends the code unused.
    if (!typesNothing(event.key()))
        reset();
    return false;
}

void AltNumpadEntry::onAltReleased() {
    const bool typed = m_typing;
    const int code = m_code;
    reset();
    // A text box that takes no typed text, such as a read-only one, takes no
    // code either.
    if (!typed || !isMapCode(code) || !m_textBox->testAttribute(Qt::WA_InputMethodEnabled))
        return;
    // Committed as an input method does, so every kind of text box takes it
    // like typed text, at the cursor.
    QInputMethodEvent input;
    input.setCommitString(QString(cp1252ToUnicode(uchar(code))));
    QCoreApplication::sendEvent(m_textBox, &input);
}

void AltNumpadEntry::reset() {
    m_typing = false;
    m_code = 0;
}

} // namespace Typeloom
