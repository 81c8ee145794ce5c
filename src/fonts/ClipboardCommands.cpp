#include "fonts/ClipboardCommands.h"

#include "app/Clipboard.h"
#include "app/frmTypeloom.h"

ClipboardCommands::ClipboardCommands(frmTypeloom &form, Clipboard &clipboard, QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_clipboard(clipboard) {
    connect(m_form.cmdCopy, &CommandButton::click, this, &ClipboardCommands::CopyFontName);
    connect(m_form.mnuEdits(0), &MenuItem::click, this, &ClipboardCommands::CopyFontName);
    connect(m_form.mnuEdits(1), &MenuItem::click, this, &ClipboardCommands::CopySelectedChar);
}

void ClipboardCommands::CopyFontName() {
    copy(m_form.lblS->font().family());
}

void ClipboardCommands::CopySelectedChar() {
    copy(m_form.lstChrs->text());
}

void ClipboardCommands::copy(const QString &text) {
    m_clipboard.clear();
    if (!text.isEmpty())
        m_clipboard.setText(text);
}
