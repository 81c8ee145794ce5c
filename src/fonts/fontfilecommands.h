#pragma once

#include <QObject>
#include <QString>

namespace Typeloom {
class Clipboard;
class FileManager;
} // namespace Typeloom
class FontFacts;
class frmTypeloom;

// The font list's pop-up entries for the file behind the selected family:
// "Open Containing Folder" shows it in the desktop's file manager, and "Copy
// File Path" puts its path on the clipboard. Both are enabled only while a
// family is selected whose file is known.
class FontFileCommands : public QObject {
    Q_OBJECT
public:
    FontFileCommands(frmTypeloom &form, const FontFacts &facts, Typeloom::FileManager &fileManager,
                     Typeloom::Clipboard &clipboard, QObject *parent = nullptr);

    void OpenContainingFolder();
    void CopyFilePath();

private:
    void updateEntries();
    QString selectedFile() const;

    frmTypeloom &m_form;
    const FontFacts &m_facts;
    Typeloom::FileManager &m_fileManager;
    Typeloom::Clipboard &m_clipboard;
};
