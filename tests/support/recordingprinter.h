// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/printer.h"

#include <QHash>
#include <QMap>
#include <QStringList>

using namespace Typeloom;

// A printer that records what is drawn on it, one line per call, with simple
// metrics: a line of text is 20 twips per point high, and a character is 5
// twips per point wide in the label face "Times New Roman" and 6 in any other.
// Any one kind of call can be made to fail a number of times.
class RecordingPrinter : public Printer {
public:
    RecordingPrinter(double width, double height, QString fontName = QStringLiteral("Courier"))
        : m_width(width)
        , m_height(height)
        , m_fontName(std::move(fontName)) {}

    QStringList calls;
    int printerCount = 1;
    int selected = 0;

    // The next `times` calls of this kind fail with the error given.
    void failNext(const QString &kind, int times, int number = PrinterStatus::PrinterError) {
        m_failures.insert(kind, {times, number});
    }

    static double charWidth(const QString &font, double points) {
        return font == QStringLiteral("Times New Roman") ? 5 * points : 6 * points;
    }
    static double lineHeight(double points) { return 20 * points; }

    PrinterStatus SelectPrinter(int index) override {
        if (index < 0 || index >= printerCount)
            return PrinterStatus::failed(PrinterStatus::SubscriptOutOfRange, QStringLiteral("no"));
        selected = index;
        calls.append(QStringLiteral("Select %1").arg(index));
        return PrinterStatus::done();
    }
    QString DeviceName() const override { return QStringLiteral("Recorder"); }

    PrinterStatus setSetting(DeviceSetting which, qint32 code) override {
        if (const auto failure = this->failure(settingName(which)))
            return *failure;
        if (code != static_cast<qint16>(code))
            return PrinterStatus::failed(PrinterStatus::Overflow, QStringLiteral("Overflow"));
        m_settings.insert(which, static_cast<qint16>(code));
        calls.append(QStringLiteral("%1 %2").arg(settingName(which)).arg(code));
        return PrinterStatus::done();
    }
    std::optional<qint16> setting(DeviceSetting which) const override {
        if (!m_settings.contains(which))
            return std::nullopt;
        return m_settings.value(which);
    }

    PrinterStatus setScaleMode(int mode) override {
        calls.append(QStringLiteral("ScaleMode %1").arg(mode));
        return PrinterStatus::done();
    }
    int ScaleMode() const override { return kTwips; }
    double ScaleLeft() const override { return 0; }
    double ScaleWidth() const override { return m_width; }
    double ScaleHeight() const override { return m_height; }

    double CurrentX() const override { return m_x; }
    double CurrentY() const override { return m_y; }
    void setCurrentX(double x) override { m_x = x; }
    void setCurrentY(double y) override { m_y = y; }

    QString FontName() const override { return m_fontName; }
    void setFontName(const QString &name) override {
        m_fontName = name;
        calls.append(QStringLiteral("Font ") + name);
    }
    double FontSize() const override { return m_points; }
    void setFontSize(double points) override {
        m_points = points;
        calls.append(QStringLiteral("Size %1").arg(points));
    }
    void setFontBold(bool bold) override { calls.append(QStringLiteral("Bold %1").arg(bold)); }
    void setFontItalic(bool italic) override {
        calls.append(QStringLiteral("Italic %1").arg(italic));
    }
    void setForeColor(const QColor &color) override {
        calls.append(QStringLiteral("ForeColor ") + color.name());
    }

    PrinterStatus Print(const QString &text) override {
        if (const auto failure = this->failure(QStringLiteral("Print")))
            return *failure;
        calls.append(QStringLiteral("Print '%1' @%2,%3").arg(text).arg(m_x).arg(m_y));
        m_x = 0;
        m_y += lineHeight(m_points);
        return PrinterStatus::done();
    }
    double TextWidth(const QString &text) const override {
        return text.size() * charWidth(m_fontName, m_points);
    }
    PrinterStatus Line(QPointF from, QPointF to, const QColor &) override {
        return draw(QStringLiteral("Line"), from, to);
    }
    PrinterStatus Box(QPointF from, QPointF to, const QColor &) override {
        return draw(QStringLiteral("Box"), from, to);
    }
    PrinterStatus NewPage() override {
        if (const auto failure = this->failure(QStringLiteral("NewPage")))
            return *failure;
        calls.append(QStringLiteral("NewPage"));
        m_x = m_y = 0;
        return PrinterStatus::done();
    }
    PrinterStatus EndDoc() override {
        if (const auto failure = this->failure(QStringLiteral("EndDoc")))
            return *failure;
        calls.append(QStringLiteral("EndDoc"));
        m_x = m_y = 0;
        return PrinterStatus::done();
    }

private:
    struct Failure {
        int times = 0;
        int number = 0;
    };

    static QString settingName(DeviceSetting which) {
        switch (which) {
        case DeviceSetting::PaperBin:
            return QStringLiteral("PaperBin");
        case DeviceSetting::PaperSize:
            return QStringLiteral("PaperSize");
        case DeviceSetting::ColorMode:
            return QStringLiteral("ColorMode");
        case DeviceSetting::Copies:
            return QStringLiteral("Copies");
        case DeviceSetting::Orientation:
            return QStringLiteral("Orientation");
        case DeviceSetting::PrintQuality:
            return QStringLiteral("PrintQuality");
        case DeviceSetting::Duplex:
            return QStringLiteral("Duplex");
        }
        return QString();
    }

    std::optional<PrinterStatus> failure(const QString &kind) {
        auto found = m_failures.find(kind);
        if (found == m_failures.end() || found->times == 0)
            return std::nullopt;
        --found->times;
        calls.append(kind + QStringLiteral(" failed"));
        return PrinterStatus::failed(found->number, QStringLiteral("Printer error"));
    }

    PrinterStatus draw(const QString &kind, QPointF from, QPointF to) {
        if (const auto failure = this->failure(kind))
            return *failure;
        calls.append(QStringLiteral("%1 %2,%3 %4,%5")
                         .arg(kind)
                         .arg(from.x())
                         .arg(from.y())
                         .arg(to.x())
                         .arg(to.y()));
        m_x = to.x();
        m_y = to.y();
        return PrinterStatus::done();
    }

    double m_width;
    double m_height;
    QString m_fontName;
    double m_points = 10;
    double m_x = 0;
    double m_y = 0;
    QMap<DeviceSetting, qint16> m_settings;
    QHash<QString, Failure> m_failures;
};
