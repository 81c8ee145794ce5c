// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace Typeloom {

class CategoryController;
class CharMapController;
class ClipboardCommands;
class ChrMapPrinter;
class PreviewController;
class frmTypeloom;

// The buttons cmdOKC and the View menu mnuViews: each entry runs one operation
// of the view switches, the categories, the clipboard or the printout. Leaving
// the map gives the focus back to the list the preview came from.
class ViewCommands : public QObject {
    Q_OBJECT
public:
    ViewCommands(frmTypeloom &form, CharMapController &charMap, CategoryController &categories,
                 ClipboardCommands &clipboard, ChrMapPrinter &printer,
                 const PreviewController &preview, QObject *parent = nullptr);

private:
    void onCmdOKCClick(int index);
    void onMnuViewsClick(int index);

    frmTypeloom &m_form;
    CharMapController &m_charMap;
    CategoryController &m_categories;
    ClipboardCommands &m_clipboard;
    ChrMapPrinter &m_printer;
    const PreviewController &m_preview;
};

} // namespace Typeloom
