// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/printer.h"

#include <functional>
#include <memory>
#include <vector>

namespace Typeloom {

// The current printer, made only when something first prints on it, sets it
// up or reads it. Making a printer and putting back the program's printer ask
// the print server for its queues, which the window does not need to be shown;
// so steps asked for before then run, in their order, on the new printer just
// before its first use, and give it the state they would have given at once.
class DeferredPrinter : public Printer {
public:
    using Factory = std::function<std::unique_ptr<Printer>()>;

    explicit DeferredPrinter(Factory make);
    ~DeferredPrinter() override;

    // Whether the printer has been made yet.
    bool isMade() const { return m_printer != nullptr; }

    void whenFirstUsed(std::function<void(Printer &)> step) override;

    PrinterStatus SelectPrinter(int index) override;
    QString DeviceName() const override;
    PrinterStatus setSetting(DeviceSetting setting, qint32 code) override;
    std::optional<qint16> setting(DeviceSetting setting) const override;
    PrinterStatus setScaleMode(int mode) override;
    int ScaleMode() const override;
    double ScaleLeft() const override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;
    double CurrentX() const override;
    double CurrentY() const override;
    void setCurrentX(double x) override;
    void setCurrentY(double y) override;
    QString FontName() const override;
    void setFontName(const QString &name) override;
    double FontSize() const override;
    void setFontSize(double points) override;
    void setFontBold(bool bold) override;
    void setFontItalic(bool italic) override;
    void setForeColor(const QColor &color) override;
    PrinterStatus Print(const QString &text) override;
    double TextWidth(const QString &text) const override;
    PrinterStatus Line(QPointF from, QPointF to, const QColor &color) override;
    PrinterStatus Box(QPointF from, QPointF to, const QColor &color) override;
    PrinterStatus NewPage() override;
    PrinterStatus EndDoc() override;

private:
    // Reading the printer makes it too: a read is a use.
    Printer &printer() const;

    Factory m_make;
    mutable std::unique_ptr<Printer> m_printer;
    mutable std::vector<std::function<void(Printer &)>> m_pending;
};

} // namespace Typeloom
