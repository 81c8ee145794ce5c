// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/clipboardcommands.h"

#include "window/clipboard.h"
#include "window/frmtypeloom.h"

namespace Typeloom {

ClipboardCommands::ClipboardCommands(frmTypeloom &form, Clipboard &clipboard, QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_clipboard(clipboard) {
    connect(m_form.cmdCopy, &CommandButton::clickRaised, this, &ClipboardCommands::CopyFontName);
    connect(m_form.mnuEdits(frmTypeloom::CopyFontNameEntry), &MenuItem::clickRaised, this,
            &ClipboardCommands::CopyFontName);
    connect(m_form.mnuEdits(frmTypeloom::CopySelectedCharEntry), &MenuItem::clickRaised, this,
            &ClipboardCommands::CopySelectedChar);
}

void ClipboardCommands::CopyFontName() {
    copy(m_form.currentFontName());
}

void ClipboardCommands::CopySelectedChar() {
    copy(m_form.lstChrs->text());
}

void ClipboardCommands::copy(const QString &text) {
    m_clipboard.clear();
    if (!text.isEmpty())
        m_clipboard.setText(text);
}

} // namespace Typeloom
