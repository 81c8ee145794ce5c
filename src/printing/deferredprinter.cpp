// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/deferredprinter.h"

namespace Typeloom {

DeferredPrinter::DeferredPrinter(Factory make)
    : m_make(std::move(make)) {}

DeferredPrinter::~DeferredPrinter() = default;

void DeferredPrinter::whenFirstUsed(std::function<void(Printer &)> step) {
    if (m_printer)
        step(*m_printer);
    else
        m_pending.push_back(std::move(step));
}

Printer &DeferredPrinter::printer() const {
    if (!m_printer) {
        m_printer = m_make();
        // The steps talk to the new printer itself, so none of them comes
        // back here.
        std::vector<std::function<void(Printer &)>> steps;
        steps.swap(m_pending);
        for (const std::function<void(Printer &)> &step : steps)
            step(*m_printer);
    }
    return *m_printer;
}

PrinterStatus DeferredPrinter::SelectPrinter(int index) {
    return printer().SelectPrinter(index);
}
QString DeferredPrinter::DeviceName() const {
    return printer().DeviceName();
}
PrinterStatus DeferredPrinter::setSetting(DeviceSetting setting, qint32 code) {
    return printer().setSetting(setting, code);
}
std::optional<qint16> DeferredPrinter::setting(DeviceSetting setting) const {
    return printer().setting(setting);
}
PrinterStatus DeferredPrinter::setScaleMode(int mode) {
    return printer().setScaleMode(mode);
}
int DeferredPrinter::ScaleMode() const {
    return printer().ScaleMode();
}
double DeferredPrinter::ScaleLeft() const {
    return printer().ScaleLeft();
}
double DeferredPrinter::ScaleWidth() const {
    return printer().ScaleWidth();
}
double DeferredPrinter::ScaleHeight() const {
    return printer().ScaleHeight();
}
double DeferredPrinter::CurrentX() const {
    return printer().CurrentX();
}
double DeferredPrinter::CurrentY() const {
    return printer().CurrentY();
}
void DeferredPrinter::setCurrentX(double x) {
    printer().setCurrentX(x);
}
void DeferredPrinter::setCurrentY(double y) {
    printer().setCurrentY(y);
}
QString DeferredPrinter::FontName() const {
    return printer().FontName();
}
void DeferredPrinter::setFontName(const QString &name) {
    printer().setFontName(name);
}
double DeferredPrinter::FontSize() const {
    return printer().FontSize();
}
void DeferredPrinter::setFontSize(double points) {
    printer().setFontSize(points);
}
void DeferredPrinter::setFontBold(bool bold) {
    printer().setFontBold(bold);
}
void DeferredPrinter::setFontItalic(bool italic) {
    printer().setFontItalic(italic);
}
void DeferredPrinter::setForeColor(const QColor &color) {
    printer().setForeColor(color);
}
PrinterStatus DeferredPrinter::Print(const QString &text) {
    return printer().Print(text);
}
double DeferredPrinter::TextWidth(const QString &text) const {
    return printer().TextWidth(text);
}
PrinterStatus DeferredPrinter::Line(QPointF from, QPointF to, const QColor &color) {
    return printer().Line(from, to, color);
}
PrinterStatus DeferredPrinter::Box(QPointF from, QPointF to, const QColor &color) {
    return printer().Box(from, to, color);
}
PrinterStatus DeferredPrinter::NewPage() {
    return printer().NewPage();
}
PrinterStatus DeferredPrinter::EndDoc() {
    return printer().EndDoc();
}

} // namespace Typeloom
