// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/printercollection.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QRadioButton;
class QSpinBox;

namespace Typeloom {

// The program's printer and the settings it prints with, as device-mode codes.
struct PrinterChoice {
    QString printerName;
    qint32 paperBin = 0; // 0: the printer's own
    qint32 paperSize = 0;
    qint16 colorMode = 0;
    qint16 copies = 1;
    qint32 orientation = 1;
    qint32 duplex = 0; // 0: left as the printer has it
    qint32 printQuality = 0;
};

// Lets the user choose a printer and its orientation, paper size, copies,
// colour, and duplex where the printer offers it.
class PrinterSetupDialog : public QDialog {
    Q_OBJECT
public:
    PrinterSetupDialog(const QList<PrinterDescription> &printers, const PrinterChoice &initial,
                       QWidget *parent = nullptr);

    PrinterChoice choice() const;

private:
    void showPrinter(int index);
    void fillPaperSizes(const PrinterDescription &printer, int preferredCode);
    void fillColorModes(const PrinterDescription &printer, int preferredCode);
    void fillDuplexModes(const PrinterDescription &printer, int preferredCode);

    QList<PrinterDescription> m_printers;
    PrinterChoice m_initial;
    QComboBox *m_printer = nullptr;
    QRadioButton *m_portrait = nullptr;
    QRadioButton *m_landscape = nullptr;
    QComboBox *m_paperSize = nullptr;
    QSpinBox *m_copies = nullptr;
    QComboBox *m_colorMode = nullptr;
    QComboBox *m_duplex = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace Typeloom
