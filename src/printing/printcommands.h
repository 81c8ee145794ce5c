// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace Typeloom {

class ChrMapPrinter;
class frmTypeloom;
class Printer;

// The File menu mnuFiles: "&Print" prints the character map of the current
// font in the printer's orientation, "Printer Setup..." lets the user choose
// the printer, "&Exit" closes the window.
class PrintCommands : public QObject {
    Q_OBJECT
public:
    PrintCommands(frmTypeloom &form, Printer &printer, ChrMapPrinter &chrMap,
                  QObject *parent = nullptr);

    // Prints the previewed family's map, neither bold nor italic, in portrait
    // for layout 0 and in landscape for layout 1. Leaves the map list empty.
    void PrintSelectedFontMap(qint16 layout);

private:
    void onMnuFilesClick(int index);

    frmTypeloom &m_form;
    Printer &m_printer;
    ChrMapPrinter &m_chrMap;
};

} // namespace Typeloom
