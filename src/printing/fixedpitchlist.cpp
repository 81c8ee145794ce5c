// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/fixedpitchlist.h"

#include "core/codepage.h"
#include "core/globals.h"
#include "fontbackend/installedfonts.h"
#include "printing/printer.h"
#include "window/frmtypeloom.h"
#include "window/messagebox.h"

#include <cmath>

namespace Typeloom {

namespace {
constexpr int kFirstCode = 65;
constexpr int kLastCode = 122;
constexpr double kListPoints = 8;
constexpr auto kErrorLine = QLatin1StringView("ERROR:");
constexpr auto kTrue = QLatin1StringView("True");

std::optional<double> wholeTwips(const FixedPitchList::TextWidth &textWidth, const QString &text) {
    const std::optional<double> width = textWidth(text);
    if (!width)
        return std::nullopt;
    // Halves go to the even neighbour in the default rounding mode.
    return std::rint(*width);
}
} // namespace

FixedPitchList::FixedPitchList(frmTypeloom &form, Printer &printer, InstalledFonts &fonts,
                               MessageBox &messageBox, QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_printer(printer)
    , m_fonts(fonts)
    , m_messageBox(messageBox) {
    connect(m_form.Command1, &CommandButton::clickRaised, this,
            &FixedPitchList::PrintFixedPitchFonts);
}

bool FixedPitchList::IsFixedPitch(const TextWidth &textWidth) {
    // A width that cannot be measured cannot be compared: were it taken as
    // equal, a window that measures nothing would list every font.
    const std::optional<double> reference = wholeTwips(textWidth, QStringLiteral(" "));
    if (!reference)
        return false;
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        if (wholeTwips(textWidth, charOfCode(code)) != reference)
            return false;
    }
    return true;
}

void FixedPitchList::PrintFixedPitchFonts() {
    const QString savedFont = m_printer.FontName();
    const TextWidth measure = [this](const QString &text) -> std::optional<double> {
        return m_form.TextWidth(text);
    };
    for (const QString &name : m_form.fntLst->items()) {
        const bool measurable = isMeasurable(name);
        setWindowFont(name);
        if (!measurable || !IsFixedPitch(measure))
            continue;
        setPrinterFont(name);
        // The name is printed in its own font, the verdict in the saved one.
        if (!print(name))
            break;
        setPrinterFont(savedFont);
        if (!print(QString(kTrue)))
            break;
    }
    setWindowFont(savedFont);
    if (const PrinterStatus ended = m_printer.EndDoc(); !ended.isDone())
        reportFailure(ended);
}

// Qt measures only the families it was given, and any other name in a
// substitute: a family that is not installed, or whose files Qt cannot read,
// cannot be measured.
bool FixedPitchList::isMeasurable(const QString &name) {
    return m_fonts.isInstalled(name) && m_fonts.addToQt(name);
}

void FixedPitchList::setWindowFont(const QString &name) {
    m_form.setFontName(name);
    m_form.setFontStyleName(m_fonts.styleNameFor(name));
    m_form.setFontSize(kListPoints);
}

void FixedPitchList::setPrinterFont(const QString &name) {
    m_printer.setFontName(name);
    m_printer.setFontSize(kListPoints);
    m_printer.setFontBold(false);
    m_printer.setFontItalic(false);
}

// A line that cannot be printed is followed by the line "ERROR:". When that
// fails too, or the document could not be opened at all, the printer cannot
// take the list: the user is told once and the list stops.
bool FixedPitchList::print(const QString &text) {
    const PrinterStatus printed = m_printer.Print(text);
    if (printed.isDone())
        return true;
    if (m_printer.DocumentRefused()) {
        reportFailure(printed);
        return false;
    }
    const PrinterStatus marked = m_printer.Print(QString(kErrorLine));
    if (marked.isDone())
        return true;
    reportFailure(marked);
    return false;
}

void FixedPitchList::reportFailure(const PrinterStatus &status) {
    m_messageBox.show(&m_form, status.text(), MessageBox::Buttons::Ok, MessageBox::Icon::Warning,
                      tr("%1 Error").arg(globals::sExeName));
}

} // namespace Typeloom
