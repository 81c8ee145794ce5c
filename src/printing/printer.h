// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QPointF>
#include <QString>

#include <functional>
#include <optional>

namespace Typeloom {

// The outcome of one printer operation: done, or an error with the number and
// description that an error box shows.
class PrinterStatus {
public:
    // Numbers of the errors the printer and the printouts raise.
    enum Number : int {
        Overflow = 6,
        SubscriptOutOfRange = 9,
        FileAccessError = 75,
        InvalidValue = 380,
        PrinterError = 482,
    };

    static PrinterStatus done() { return PrinterStatus(); }
    static PrinterStatus failed(int number, const QString &description) {
        return PrinterStatus(number, description);
    }

    bool isDone() const { return m_number == 0; }
    // "Error N: description", as the error boxes show it.
    QString text() const {
        return QCoreApplication::translate("Printer", "Error %1: %2")
            .arg(QString::number(m_number), m_description);
    }
    int number() const { return m_number; }
    const QString &description() const { return m_description; }

private:
    PrinterStatus() = default;
    PrinterStatus(int number, const QString &description)
        : m_number(number)
        , m_description(description) {}

    int m_number = 0;
    QString m_description;
};

// The device settings of the current printer, each a 16-bit device-mode code.
enum class DeviceSetting {
    PaperBin,
    PaperSize,
    ColorMode,
    Copies,
    Orientation,
    PrintQuality,
    Duplex
};

// The current printer: one per program, starting as the system's default
// printer. Positions and lengths are in twips (1/1440 inch) from the top left
// of the printable area. The document opens with the first output and is sent
// by EndDoc.
class Printer {
public:
    static constexpr int kTwips = 1;

    virtual ~Printer();

    // Runs `step` on the printer before anything prints on it, sets it up or
    // reads it. A printer that exists runs it at once.
    virtual void whenFirstUsed(std::function<void(Printer &)> step) { step(*this); }

    // Makes an item of the printers collection the current printer; fails
    // when there is no such item.
    virtual PrinterStatus SelectPrinter(int index) = 0;
    virtual QString DeviceName() const = 0;

    // A code the printer does not offer, or one that does not fit 16 bits, is
    // refused and the setting stays as it was.
    virtual PrinterStatus setSetting(DeviceSetting setting, qint32 code) = 0;
    virtual std::optional<qint16> setting(DeviceSetting setting) const = 0;

    // Only twips (1) are offered.
    virtual PrinterStatus setScaleMode(int mode) = 0;
    virtual int ScaleMode() const = 0;
    // The printable area.
    virtual double ScaleLeft() const = 0;
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;

    virtual QString FontName() const = 0;
    virtual void setFontName(const QString &name) = 0;
    virtual double FontSize() const = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual void setFontItalic(bool italic) = 0;
    virtual void setForeColor(const QColor &color) = 0;

    // Prints the text at the print position; the position then moves to the
    // left edge, one line of the font lower.
    virtual PrinterStatus Print(const QString &text) = 0;
    // The width of the text in the current font, measured on the printer.
    virtual double TextWidth(const QString &text) const = 0;
    // A line, or the outline of the box that it spans, in the colour given;
    // the print position moves to the second point.
    virtual PrinterStatus Line(QPointF from, QPointF to, const QColor &color) = 0;
    virtual PrinterStatus Box(QPointF from, QPointF to, const QColor &color) = 0;

    virtual PrinterStatus NewPage() = 0;
    virtual PrinterStatus EndDoc() = 0;

    // A document that could not be opened stays unopened for the rest of the
    // printout: nothing more is drawn and nothing more is asked. A printout
    // calls this before it runs a failed step again, so that the step tries
    // to open the document once more.
    virtual void RetryDocument() {}
    // Whether the document could not be opened, so that the printout draws
    // nothing more; a printout that goes on past failed steps stops then.
    virtual bool DocumentRefused() const { return false; }
};

} // namespace Typeloom
