// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/pdffiledialog.h"
#include "printing/printercollection.h"

using namespace Typeloom;

// A printers collection that holds what the test gives it.
class FakePrinterCollection : public PrinterCollection {
public:
    explicit FakePrinterCollection(QList<PrinterDescription> printers = {},
                                   QString defaultName = QString())
        : m_printers(std::move(printers))
        , m_default(std::move(defaultName)) {}

    // Only the built-in "Print to PDF", as on a desktop without queues.
    static FakePrinterCollection pdfOnly() {
        return FakePrinterCollection({CupsPrinterCollection::pdfPrinter()},
                                     CupsPrinterCollection::pdfPrinterName());
    }

    // How often the queues were asked for: each time, a real collection asks
    // the print server.
    mutable int asked = 0;

    void setPrinters(QList<PrinterDescription> printers) { m_printers = std::move(printers); }
    QList<PrinterDescription> printers() const override {
        ++asked;
        return m_printers;
    }
    // Answered without the queues, as the real collection answers it.
    bool isEmpty() const override { return m_printers.isEmpty(); }
    QString defaultPrinterName() const override {
        ++asked;
        return m_default;
    }

private:
    QList<PrinterDescription> m_printers;
    QString m_default;
};

// Answers "where to save" with a set path, or cancels when it has none.
class FakePdfFileDialog : public PdfFileDialog {
public:
    std::optional<QString> path;
    int asked = 0;

    std::optional<QString> askSavePath() override {
        ++asked;
        return path;
    }
};
