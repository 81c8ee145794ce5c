// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/qtprinter.h"

#include "core/atomicfile.h"
#include "core/guardedfile.h"
#include "printing/pdffiledialog.h"
#include "printing/printersettingcodes.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <limits>

namespace Typeloom {

namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kTwipsPerInch = 1440;

PrinterStatus invalidValue(const QString &what) {
    return PrinterStatus::failed(PrinterStatus::InvalidValue,
                                 QObject::tr("Invalid property value: %1").arg(what));
}

PrinterStatus printerError(const QString &what) {
    return PrinterStatus::failed(PrinterStatus::PrinterError,
                                 QObject::tr("Printer error: %1").arg(what));
}

PrinterStatus fileError(const QString &path, const QString &reason) {
    return PrinterStatus::failed(PrinterStatus::FileAccessError,
                                 QObject::tr("The PDF file \"%1\" cannot be written: %2")
                                     .arg(QDir::toNativeSeparators(path), reason));
}

bool fitsSixteenBits(qint32 code) {
    return code >= std::numeric_limits<qint16>::min() && code <= std::numeric_limits<qint16>::max();
}

// An empty list means the printer does not say, which refuses nothing.
template <typename T> bool offers(const QList<T> &offered, const T &value) {
    return offered.isEmpty() || offered.contains(value);
}

bool offersPageSize(const QList<QPageSize> &offered, QPageSize::PageSizeId id) {
    if (offered.isEmpty())
        return true;
    return std::any_of(offered.begin(), offered.end(),
                       [id](const QPageSize &size) { return size.id() == id; });
}

std::optional<qint16> knownCode(int code) {
    if (code == 0)
        return std::nullopt;
    return static_cast<qint16>(code);
}

} // namespace

struct QtPrinter::PdfDocument {
    QString path;
    QBuffer bytes;
    std::unique_ptr<QPdfWriter> writer;
};

QtPrinter::QtPrinter(PrinterCollection &printers, PdfFileDialog &fileDialog, InstalledFonts &fonts)
    : m_printers(printers)
    , m_fileDialog(fileDialog)
    , m_fonts(fonts) {
    const QList<PrinterDescription> all = m_printers.printers();
    const QString defaultName = m_printers.defaultPrinterName();
    const auto isDefault = [&defaultName](const PrinterDescription &p) {
        return p.name == defaultName;
    };
    const auto found = std::find_if(all.begin(), all.end(), isDefault);
    if (found != all.end())
        useDevice(*found);
    else if (!all.isEmpty())
        useDevice(all.first());
    else
        m_device = std::make_unique<QPrinter>(QPrinter::HighResolution);
}

QtPrinter::~QtPrinter() {
    // A document left open by a printout that never ended is not sent.
    if (m_painter.isActive())
        m_painter.end();
}

void QtPrinter::useDevice(const PrinterDescription &printer) {
    m_current = printer;
    m_device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (printer.isPdf)
        m_device->setOutputFormat(QPrinter::PdfFormat);
    else
        m_device->setPrinterName(printer.name);
    m_printQuality = -4;
}

bool QtPrinter::inDocument() const {
    return m_document == Document::Open || m_document == Document::Discarded ||
           m_document == Document::Refused;
}

PrinterStatus QtPrinter::SelectPrinter(int index) {
    if (inDocument())
        return printerError(QObject::tr("the printer cannot change while a document is open"));
    const QList<PrinterDescription> all = m_printers.printers();
    if (index < 0 || index >= all.size())
        return PrinterStatus::failed(PrinterStatus::SubscriptOutOfRange,
                                     QObject::tr("Subscript out of range"));
    useDevice(all.at(index));
    return PrinterStatus::done();
}

QString QtPrinter::DeviceName() const {
    return m_current.name;
}

PrinterStatus QtPrinter::setSetting(DeviceSetting setting, qint32 code) {
    if (!fitsSixteenBits(code))
        return PrinterStatus::failed(PrinterStatus::Overflow, QObject::tr("Overflow"));
    return applySetting(setting, code);
}

PrinterStatus QtPrinter::applySetting(DeviceSetting setting, int code) {
    switch (setting) {
    case DeviceSetting::Orientation:
        if (const auto orientation = printercodes::orientationOf(code)) {
            m_device->setPageOrientation(*orientation);
            return PrinterStatus::done();
        }
        return invalidValue(QObject::tr("orientation %1").arg(code));
    case DeviceSetting::PaperSize:
        return setPaperSize(code);
    case DeviceSetting::PaperBin: {
        // Qt does not tell which bins a printer has; it sends the one chosen.
        const auto bin = printercodes::paperBinOf(code);
        if (!bin)
            return invalidValue(QObject::tr("paper bin %1").arg(code));
        m_device->setPaperSource(*bin);
        return PrinterStatus::done();
    }
    case DeviceSetting::ColorMode: {
        const auto mode = printercodes::colorModeOf(code);
        if (!mode || !offers(m_current.colorModes, *mode))
            return invalidValue(QObject::tr("the printer offers no colour mode %1").arg(code));
        m_device->setColorMode(*mode);
        return PrinterStatus::done();
    }
    case DeviceSetting::Copies:
        if (code < 1)
            return invalidValue(QObject::tr("%1 copies").arg(code));
        m_device->setCopyCount(code);
        return PrinterStatus::done();
    case DeviceSetting::PrintQuality:
        return setPrintQuality(code);
    case DeviceSetting::Duplex: {
        const auto mode = printercodes::duplexOf(code);
        if (!mode || !offers(m_current.duplexModes, *mode))
            return invalidValue(QObject::tr("the printer offers no duplex mode %1").arg(code));
        m_device->setDuplex(*mode);
        return PrinterStatus::done();
    }
    }
    return invalidValue(QObject::tr("unknown setting"));
}

PrinterStatus QtPrinter::setPaperSize(int code) {
    const auto id = printercodes::paperSizeOf(code);
    if (!id || !offersPageSize(m_current.pageSizes, *id))
        return invalidValue(QObject::tr("the printer offers no paper size %1").arg(code));
    if (!m_device->setPageSize(QPageSize(*id)))
        return invalidValue(QObject::tr("the printer refused paper size %1").arg(code));
    return PrinterStatus::done();
}

PrinterStatus QtPrinter::setPrintQuality(int code) {
    const auto quality = printercodes::printQualityOf(code);
    if (!quality)
        return invalidValue(QObject::tr("print quality %1").arg(code));
    if (quality->dotsPerInch) {
        // The document's coordinates hang on the resolution it opened with.
        if (inDocument())
            return printerError(
                QObject::tr("the resolution cannot change while a document is open"));
        const QList<int> offered = QPrinterInfo::printerInfo(m_current.name).supportedResolutions();
        if (!m_current.isPdf && !offers(offered, *quality->dotsPerInch))
            return invalidValue(
                QObject::tr("the printer offers no resolution of %1 dpi").arg(code));
        m_device->setResolution(*quality->dotsPerInch);
    }
    m_printQuality = static_cast<qint16>(code);
    return PrinterStatus::done();
}

std::optional<qint16> QtPrinter::setting(DeviceSetting setting) const {
    switch (setting) {
    case DeviceSetting::Orientation:
        return knownCode(printercodes::orientationCode(m_device->pageLayout().orientation()));
    case DeviceSetting::PaperSize:
        return knownCode(printercodes::paperSizeCode(m_device->pageLayout().pageSize().id()));
    case DeviceSetting::PaperBin:
        return knownCode(printercodes::paperBinCode(m_device->paperSource()));
    case DeviceSetting::ColorMode:
        return knownCode(printercodes::colorModeCode(m_device->colorMode()));
    case DeviceSetting::Copies:
        return static_cast<qint16>(std::min(m_device->copyCount(), 32767));
    case DeviceSetting::PrintQuality:
        return m_printQuality;
    case DeviceSetting::Duplex:
        return knownCode(printercodes::duplexCode(m_device->duplex()));
    }
    return std::nullopt;
}

PrinterStatus QtPrinter::setScaleMode(int mode) {
    if (mode != kTwips)
        return invalidValue(QObject::tr("scale mode %1").arg(mode));
    return PrinterStatus::done();
}

double QtPrinter::ScaleWidth() const {
    return m_device->pageLayout().paintRect(QPageLayout::Point).width() * kTwipsPerPoint;
}

double QtPrinter::ScaleHeight() const {
    return m_device->pageLayout().paintRect(QPageLayout::Point).height() * kTwipsPerPoint;
}

PrinterStatus QtPrinter::openDocument() {
    // A PDF whose write failed, and that no retry asked for, is given up
    // when the next document opens, so that it never mixes with it.
    if (m_document == Document::Unwritten || m_document == Document::Rewrite) {
        m_pdf.reset();
        m_document = Document::Closed;
    }
    if (m_document != Document::Closed)
        return PrinterStatus::done();
    if (m_current.name.isEmpty())
        return refuse(printerError(QObject::tr("no printer is installed")));
    if (m_current.isPdf)
        return openPdfDocument();
    if (QPrinterInfo::printerInfo(m_current.name).isNull())
        return refuse(printerError(
            QObject::tr("the printer \"%1\" is not installed any more").arg(m_current.name)));
    if (!m_painter.begin(m_device.get()))
        return refuse(printerError(
            QObject::tr("the document cannot be started on \"%1\"").arg(m_current.name)));
    m_document = Document::Open;
    return PrinterStatus::done();
}

PrinterStatus QtPrinter::openPdfDocument() {
    const std::optional<QString> path = m_fileDialog.askSavePath();
    if (!path) {
        m_document = Document::Discarded;
        return PrinterStatus::done();
    }
    // Asked before a page is drawn, so that the user hears at once of a
    // folder that takes no file, and a pipe is never opened at all.
    QString reason;
    if (!isWritableFileTarget(*path, &reason))
        return refuse(fileError(*path, reason));
    auto pdf = std::make_unique<PdfDocument>();
    pdf->path = *path;
    pdf->bytes.open(QIODevice::WriteOnly);
    pdf->writer = std::make_unique<QPdfWriter>(&pdf->bytes);
    pdf->writer->setResolution(m_device->resolution());
    pdf->writer->setPageLayout(m_device->pageLayout());
    if (!m_painter.begin(pdf->writer.get()))
        return refuse(printerError(
            QObject::tr("the document cannot be started on \"%1\"").arg(m_current.name)));
    m_pdf = std::move(pdf);
    m_document = Document::Open;
    return PrinterStatus::done();
}

PrinterStatus QtPrinter::refuse(const PrinterStatus &status) {
    m_document = Document::Refused;
    return status;
}

QFont QtPrinter::currentFont() const {
    return m_fonts.font(m_fontName, m_fontSize, m_bold, m_italic);
}

QString QtPrinter::drawableText(const QString &text) const {
    return m_fonts.drawableText(m_fontName, text);
}

double QtPrinter::toDevice(double twips) const {
    return twips * m_device->resolution() / kTwipsPerInch;
}

double QtPrinter::toTwips(double deviceUnits) const {
    return deviceUnits * kTwipsPerInch / m_device->resolution();
}

QPointF QtPrinter::toDevice(QPointF twips) const {
    return {toDevice(twips.x()), toDevice(twips.y())};
}

PrinterStatus QtPrinter::Print(const QString &text) {
    if (const PrinterStatus opened = openDocument(); !opened.isDone())
        return opened;
    if (!m_fonts.isReadable(m_fontName))
        return printerError(
            QObject::tr("the font files of \"%1\" could not be read").arg(m_fontName));
    const QFont font = currentFont();
    const QFontMetricsF metrics(font, m_device.get());
    if (m_document == Document::Open) {
        m_painter.setFont(font);
        m_painter.setPen(m_foreColor);
        m_painter.drawText(QPointF(toDevice(m_x), toDevice(m_y) + metrics.ascent()),
                           drawableText(text));
    }
    m_x = ScaleLeft();
    m_y += toTwips(metrics.height());
    return PrinterStatus::done();
}

double QtPrinter::TextWidth(const QString &text) const {
    const QFontMetricsF metrics(currentFont(), m_device.get());
    return toTwips(metrics.horizontalAdvance(drawableText(text)));
}

PrinterStatus QtPrinter::draw(QPointF to, const std::function<void(QPainter &)> &paint) {
    if (const PrinterStatus opened = openDocument(); !opened.isDone())
        return opened;
    if (m_document == Document::Open)
        paint(m_painter);
    m_x = to.x();
    m_y = to.y();
    return PrinterStatus::done();
}

PrinterStatus QtPrinter::Line(QPointF from, QPointF to, const QColor &color) {
    return draw(to, [&](QPainter &painter) {
        painter.setPen(QPen(color, 0));
        painter.drawLine(toDevice(from), toDevice(to));
    });
}

PrinterStatus QtPrinter::Box(QPointF from, QPointF to, const QColor &color) {
    return draw(to, [&](QPainter &painter) {
        painter.setPen(QPen(color, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(toDevice(from), toDevice(to)).normalized());
    });
}

PrinterStatus QtPrinter::NewPage() {
    if (const PrinterStatus opened = openDocument(); !opened.isDone())
        return opened;
    if (m_document == Document::Open && !(m_pdf ? m_pdf->writer->newPage() : m_device->newPage()))
        return printerError(QObject::tr("a new page cannot be started"));
    m_x = 0;
    m_y = 0;
    return PrinterStatus::done();
}

PrinterStatus QtPrinter::EndDoc() {
    const Document ended = std::exchange(m_document, Document::Closed);
    m_x = 0;
    m_y = 0;
    switch (ended) {
    case Document::Closed:
    case Document::Discarded:
    case Document::Refused:
        return PrinterStatus::done();
    case Document::Unwritten:
        // The printout went on without the file: it is not written later.
        m_pdf.reset();
        return PrinterStatus::done();
    case Document::Rewrite:
        return writePdf();
    case Document::Open:
        break;
    }
    if (!m_painter.end()) {
        m_pdf.reset();
        return printerError(
            QObject::tr("the document could not be sent to \"%1\"").arg(m_current.name));
    }
    return m_pdf ? writePdf() : PrinterStatus::done();
}

PrinterStatus QtPrinter::writePdf() {
    QString reason;
    if (writeFileAtomically(m_pdf->path, m_pdf->bytes.data(), &reason)) {
        m_pdf.reset();
        return PrinterStatus::done();
    }
    m_document = Document::Unwritten;
    return fileError(m_pdf->path, reason);
}

void QtPrinter::RetryDocument() {
    if (m_document == Document::Refused)
        m_document = Document::Closed;
    else if (m_document == Document::Unwritten)
        m_document = Document::Rewrite;
}

} // namespace Typeloom
