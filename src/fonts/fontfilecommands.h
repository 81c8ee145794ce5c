// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

namespace Typeloom {

class Clipboard;
class FileManager;
class FontFacts;
class FontFileOpener;
class FontInstaller;
class frmTypeloom;

// The font list's pop-up entries for the file behind the selected family:
// "Open Containing Folder" shows it in the desktop's file manager, and "Copy
// File Path" puts its path on the clipboard; both are enabled only while a
// family is selected whose file is known. "Install for Me" installs a family
// opened in this run for the user.
class FontFileCommands : public QObject {
    Q_OBJECT
public:
    FontFileCommands(frmTypeloom &form, const FontFacts &facts, Typeloom::FileManager &fileManager,
                     Typeloom::Clipboard &clipboard, FontInstaller &installer,
                     FontFileOpener &opener, QObject *parent = nullptr);

    void OpenContainingFolder();
    void CopyFilePath();
    void InstallForMe();

private:
    void updateEntries();
    QString selectedFamily() const;
    QString selectedFile() const;

    frmTypeloom &m_form;
    const FontFacts &m_facts;
    Typeloom::FileManager &m_fileManager;
    Typeloom::Clipboard &m_clipboard;
    FontInstaller &m_installer;
    FontFileOpener &m_opener;
};

} // namespace Typeloom
