// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPageSize>
#include <QPrinter>
#include <QString>

namespace Typeloom {

// One installed printer and the settings it offers.
struct PrinterDescription {
    QString name;
    // The built-in printer that writes a PDF file instead of using a queue.
    bool isPdf = false;
    QList<QPageSize> pageSizes;
    QPageSize defaultPageSize;
    QList<QPrinter::DuplexMode> duplexModes;
    QList<QPrinter::ColorMode> colorModes;
};

// The installed printers, addressed by a 0-based index: the print queues,
// then the built-in "Print to PDF".
class PrinterCollection {
public:
    virtual ~PrinterCollection();

    virtual QList<PrinterDescription> printers() const = 0;
    // Whether the collection holds no printer at all.
    virtual bool isEmpty() const { return printers().isEmpty(); }
    // The system's default printer; empty when there is none.
    virtual QString defaultPrinterName() const = 0;
};

// The print queues of the CUPS server that the session uses, then "Print to PDF".
class CupsPrinterCollection : public PrinterCollection {
public:
    static QString pdfPrinterName();
    // The built-in printer that writes PDF files.
    static PrinterDescription pdfPrinter();

    QList<PrinterDescription> printers() const override;
    // Never: "Print to PDF" is always there, so the answer needs no print server.
    bool isEmpty() const override { return false; }
    QString defaultPrinterName() const override;
};

} // namespace Typeloom
