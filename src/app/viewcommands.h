#pragma once

#include <QObject>

class CategoryController;
class CharMapController;
class ClipboardCommands;
class ChrMapPrinter;
class frmTypeloom;

// The buttons cmdOKC and the View menu mnuViews: each entry runs one operation
// of the view switches, the categories, the clipboard or the printout.
class ViewCommands : public QObject {
    Q_OBJECT
public:
    ViewCommands(frmTypeloom &form, CharMapController &charMap, CategoryController &categories,
                 ClipboardCommands &clipboard, ChrMapPrinter &printer, QObject *parent = nullptr);

private:
    void onCmdOKCClick(int index);
    void onMnuViewsClick(int index);

    frmTypeloom &m_form;
    CharMapController &m_charMap;
    CategoryController &m_categories;
    ClipboardCommands &m_clipboard;
    ChrMapPrinter &m_printer;
};
