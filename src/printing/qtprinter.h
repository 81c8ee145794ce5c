// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/printer.h"
#include "printing/printercollection.h"
#include "printing/printerfont.h"

#include <QPainter>

#include <memory>

class QPrinter;

namespace Typeloom {

class InstalledFonts;
class PdfFileDialog;

// The current printer over QPrinter and QPainter. Twips are converted to the
// device's own units here, so fonts keep their point sizes: the painter has
// no scaling of its own.
//
// A queue prints through CUPS. "Print to PDF" asks where to save when the
// document opens; when the user cancels, the document is drawn nowhere and
// ends without writing a file. The PDF is drawn into memory and written as a
// whole by EndDoc, through the atomic file writer: a disk without room or a
// folder that refuses the file leaves no part of a PDF behind, and EndDoc
// says why; asked again, it writes the same bytes again. A path that is not a
// regular file or a new file in a writable folder (a pipe, a device, a
// folder) is refused when the document opens, so the window never waits on
// it.
//
// A document that cannot be opened at all is drawn nowhere for the rest of
// that printout, as after a cancelled dialog, unless RetryDocument asks for
// another try.
//
// Fonts are looked up among the installed ones and given to Qt before they
// are measured or drawn.
class QtPrinter : public Printer {
public:
    QtPrinter(PrinterCollection &printers, PdfFileDialog &fileDialog, InstalledFonts &fonts);
    ~QtPrinter() override;

    PrinterStatus SelectPrinter(int index) override;
    QString DeviceName() const override;

    PrinterStatus setSetting(DeviceSetting setting, qint32 code) override;
    std::optional<qint16> setting(DeviceSetting setting) const override;

    PrinterStatus setScaleMode(int mode) override;
    int ScaleMode() const override { return kTwips; }
    double ScaleLeft() const override { return 0; }
    double ScaleWidth() const override;
    double ScaleHeight() const override;

    double CurrentX() const override { return m_x; }
    double CurrentY() const override { return m_y; }
    void setCurrentX(double x) override { m_x = x; }
    void setCurrentY(double y) override { m_y = y; }

    QString FontName() const override { return m_fontName; }
    void setFontName(const QString &name) override { m_fontName = name; }
    double FontSize() const override { return m_fontSize; }
    void setFontSize(double points) override { m_fontSize = points; }
    void setFontBold(bool bold) override { m_bold = bold; }
    void setFontItalic(bool italic) override { m_italic = italic; }
    void setForeColor(const QColor &color) override { m_foreColor = color; }

    PrinterStatus Print(const QString &text) override;
    double TextWidth(const QString &text) const override;
    PrinterStatus Line(QPointF from, QPointF to, const QColor &color) override;
    PrinterStatus Box(QPointF from, QPointF to, const QColor &color) override;

    PrinterStatus NewPage() override;
    PrinterStatus EndDoc() override;
    void RetryDocument() override;
    bool DocumentRefused() const override { return m_document == Document::Refused; }

private:
    // Refused: the document could not be opened; like Discarded, nothing is
    // drawn until EndDoc, unless RetryDocument closes it for another try.
    // Unwritten: a PDF was drawn but its file could not be written; its bytes
    // wait for RetryDocument (Rewrite), which has EndDoc write them again.
    enum class Document { Closed, Open, Discarded, Refused, Unwritten, Rewrite };
    // A PDF drawn into memory, and where it goes.
    struct PdfDocument;

    void useDevice(const PrinterDescription &printer);
    bool inDocument() const;
    PrinterStatus openDocument();
    PrinterStatus openPdfDocument();
    PrinterStatus refuse(const PrinterStatus &status);
    PrinterStatus writePdf();
    PrinterStatus applySetting(DeviceSetting setting, int code);
    PrinterStatus setPaperSize(int code);
    PrinterStatus setPrintQuality(int code);
    QFont currentFont() const;
    QString drawableText(const QString &text) const;
    double toDevice(double twips) const;
    double toTwips(double deviceUnits) const;
    QPointF toDevice(QPointF twips) const;
    PrinterStatus draw(QPointF to, const std::function<void(QPainter &)> &paint);

    PrinterCollection &m_printers;
    PdfFileDialog &m_fileDialog;
    std::unique_ptr<QPrinter> m_device;
    std::unique_ptr<PdfDocument> m_pdf;
    PrinterDescription m_current;
    QPainter m_painter;
    Document m_document = Document::Closed;
    mutable PrinterFontResolver m_fonts;

    QString m_fontName = QStringLiteral("Arial");
    double m_fontSize = 10;
    bool m_bold = false;
    bool m_italic = false;
    QColor m_foreColor = Qt::black;
    double m_x = 0;
    double m_y = 0;
    qint16 m_printQuality = -4;
};

} // namespace Typeloom
