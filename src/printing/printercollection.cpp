// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/printercollection.h"

#include <QPrinterInfo>

namespace Typeloom {

PrinterCollection::~PrinterCollection() = default;

namespace {

PrinterDescription describeQueue(const QPrinterInfo &queue) {
    PrinterDescription printer;
    printer.name = queue.printerName();
    printer.pageSizes = queue.supportedPageSizes();
    printer.defaultPageSize = queue.defaultPageSize();
    printer.duplexModes = queue.supportedDuplexModes();
    printer.colorModes = queue.supportedColorModes();
    return printer;
}

} // namespace

QString CupsPrinterCollection::pdfPrinterName() {
    return QStringLiteral("Print to PDF");
}

// A PDF takes any paper that has a Windows number, in colour or grey, and
// has no second side.
PrinterDescription CupsPrinterCollection::pdfPrinter() {
    PrinterDescription printer;
    printer.name = pdfPrinterName();
    printer.isPdf = true;
    for (int id = 0; id < QPageSize::LastPageSize; ++id) {
        const auto pageSizeId = static_cast<QPageSize::PageSizeId>(id);
        if (QPageSize::windowsId(pageSizeId) > 0)
            printer.pageSizes.append(QPageSize(pageSizeId));
    }
    printer.defaultPageSize = QPageSize(QPageSize::A4);
    printer.duplexModes = {QPrinter::DuplexNone};
    printer.colorModes = {QPrinter::GrayScale, QPrinter::Color};
    return printer;
}

QList<PrinterDescription> CupsPrinterCollection::printers() const {
    QList<PrinterDescription> all;
    for (const QPrinterInfo &queue : QPrinterInfo::availablePrinters())
        all.append(describeQueue(queue));
    all.append(pdfPrinter());
    return all;
}

QString CupsPrinterCollection::defaultPrinterName() const {
    const QString queue = QPrinterInfo::defaultPrinterName();
    return queue.isEmpty() ? pdfPrinterName() : queue;
}

} // namespace Typeloom
