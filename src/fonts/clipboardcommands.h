// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace Typeloom {

class Clipboard;
class frmTypeloom;

// The Edit menu's copy commands and the buttons that share them: the name of
// the previewed font, or the character selected in the character map, as plain
// text.
class ClipboardCommands : public QObject {
    Q_OBJECT
public:
    ClipboardCommands(frmTypeloom &form, Typeloom::Clipboard &clipboard, QObject *parent = nullptr);

    // The font of the preview label: the last family previewed successfully, or
    // the label's design font before the first preview.
    void CopyFontName();
    // Leaves the clipboard empty when no character is selected.
    void CopySelectedChar();

private:
    void copy(const QString &text);

    frmTypeloom &m_form;
    Typeloom::Clipboard &m_clipboard;
};

} // namespace Typeloom
