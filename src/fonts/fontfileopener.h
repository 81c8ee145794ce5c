// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

namespace Typeloom {

class MessageBox;
class CategoryController;
class FontCatalogue;
class FontFiles;
class frmTypeloom;

// Installs a family opened in this run for the user alone: its file is
// copied into the user's own font folder, and the installed fonts are read
// again, so the family stays listed in later runs. Nothing is installed for
// the whole system, and nothing is run.
class FontInstaller {
    Q_DECLARE_TR_FUNCTIONS(FontInstaller)

public:
    FontInstaller(frmTypeloom &form, FontFiles &files, Typeloom::MessageBox &messageBox);

    // Whether the family comes from an opened file, so that it can be
    // installed.
    bool canInstall(const QString &family) const;
    // Asks whether to install the family and installs it on Yes. True when
    // it was installed.
    bool offerToInstall(const QString &family);

private:
    QString question(const QString &family) const;
    bool install(const QString &file);
    bool mayWrite(const QString &target, const QString &file);

    frmTypeloom &m_form;
    FontFiles &m_files;
    Typeloom::MessageBox &m_messageBox;
};

// Opens font files (named on the command line, dropped on the window) for
// this run: their families are listed in the category their kind gives them,
// and the first one is selected and previewed. A family not yet installed
// from the same file is offered for installing.
class FontFileOpener : public QObject {
    Q_OBJECT
public:
    FontFileOpener(frmTypeloom &form, const FontCatalogue &catalogue,
                   CategoryController &categories, FontFiles &files, FontInstaller &installer,
                   Typeloom::MessageBox &messageBox, QObject *parent = nullptr);

    void OpenFontFiles(const QStringList &paths);
    // Lists the family's category again and selects the family in it.
    void showFamily(const QString &family);

private:
    bool isInstalledFromSameBytes(const QString &file, const QStringList &families) const;
    int categoryOf(const QString &family) const;

    frmTypeloom &m_form;
    const FontCatalogue &m_catalogue;
    CategoryController &m_categories;
    FontFiles &m_files;
    FontInstaller &m_installer;
    Typeloom::MessageBox &m_messageBox;
};

} // namespace Typeloom
