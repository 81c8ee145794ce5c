// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/chrmapprintout.h"

#include "core/codepage.h"
#include "core/globals.h"
#include "core/keystroke.h"
#include "core/mapcodes.h"
#include "printing/int16arithmetic.h"
#include "printing/printer.h"
#include "printing/printersettingcodes.h"
#include "window/messagebox.h"

#include <QCoreApplication>

#include <functional>

namespace Typeloom {

ChrMapPrinter::~ChrMapPrinter() = default;

namespace {

// Page geometry in twips.
constexpr qint16 kFirstHeadingTop = 20;
constexpr qint16 kLaterHeadingTop = 0;
constexpr qint16 kHeadingShift = 20;
constexpr qint16 kFrameTop = 425;
constexpr qint16 kFrameInset = 20;
constexpr qint16 kPageLeft = 50;
constexpr qint16 kColumnTop = 500;
constexpr qint16 kColumnWidth = 1650;
constexpr qint16 kColumnRuleOffset = 50;
constexpr qint16 kEntryGap = 10;
constexpr qint16 kRuleGap = 75;
constexpr qint16 kPageMargin = 500;

constexpr double kHeadingPoints = 8;
constexpr double kEntryPoints = 12;
constexpr auto kLabelGap = QLatin1StringView("   ");

QString headingOf(const QString &mapFont) {
    return QCoreApplication::translate("ChrMapPrintout", "Character Map For Font Name  -  %1")
        .arg(mapFont);
}

QString errorTitle() {
    return QCoreApplication::translate("ChrMapPrintout", "%1 Error").arg(globals::sExeName);
}

// One printout with its working values. Every step that can fail runs
// through step(), which asks the user how to go on: false means Abort.
class MapRun {
public:
    MapRun(QWidget &parent, Printer &printer, MessageBox &messageBox, const QString &family,
           const QString &labelFont)
        : m_parent(parent)
        , m_printer(printer)
        , m_messageBox(messageBox)
        , m_family(family)
        , m_labelFontName(labelFont) {}

    void print(qint16 layout);

private:
    using Step = std::function<PrinterStatus()>;

    bool step(const Step &work);
    bool start(qint16 layout);
    bool headingBlock(qint16 headingTop);
    bool entry(qint16 &code);
    bool columnBreak();
    bool pageBreak(qint16 &code);
    bool finish();
    void abort();

    static Step setWhole(double value, qint16 &target) {
        return [value, &target] { return int16::wholeNumber(value, target); };
    }
    // Moves the print position to a + b, which fails when the sum overflows.
    Step setPosition(void (Printer::*set)(double), qint16 a, qint16 b);
    Step setCurrentX(qint16 a, qint16 b) { return setPosition(&Printer::setCurrentX, a, b); }
    Step setCurrentY(qint16 a, qint16 b) { return setPosition(&Printer::setCurrentY, a, b); }

    QWidget &m_parent;
    Printer &m_printer;
    MessageBox &m_messageBox;
    const QString m_family;

    QString m_savedFont;
    QString m_mapFont;
    const QString m_labelFontName;
    QString m_labelFont;
    qint16 m_halfWidth = 0;
    qint16 m_x = 0;
    qint16 m_y = 0;
    qint16 m_bottomLimit = 0;
    qint16 m_rightLimit = 0;
    qint16 m_labelWidth = 0;
    QString m_label;
    // The code that opened the current page. A page break never repeats it:
    // on a page too narrow for a single entry it would be repeated forever.
    qint16 m_pageFirstCode = kFirstMapCode;
};

bool MapRun::step(const Step &work) {
    for (;;) {
        const PrinterStatus status = work();
        if (status.isDone())
            return true;
        const MessageBox::Answer answer =
            m_messageBox.show(&m_parent, status.text(), MessageBox::Buttons::AbortRetryIgnore,
                              MessageBox::Icon::Warning, errorTitle());
        if (answer == MessageBox::Answer::Abort)
            return false;
        if (answer != MessageBox::Answer::Retry)
            return true;
        m_printer.RetryDocument();
    }
}

MapRun::Step MapRun::setPosition(void (Printer::*set)(double), qint16 a, qint16 b) {
    return [this, set, a, b] {
        qint16 position = 0;
        const PrinterStatus added = int16::sum(a, b, position);
        if (added.isDone())
            (m_printer.*set)(position);
        return added;
    };
}

void MapRun::print(qint16 layout) {
    if (!start(layout))
        return abort();
    for (qint16 code = kFirstMapCode; code <= kLastMapCode; ++code) {
        if (!entry(code))
            return abort();
    }
    if (!finish())
        abort();
}

bool MapRun::start(qint16 layout) {
    const qint16 orientation = layout == ChrMapPrinter::kLandscapeLayout
                                   ? printercodes::kLandscapeCode
                                   : printercodes::kPortraitCode;
    if (!step([&] { return m_printer.setSetting(DeviceSetting::Orientation, orientation); }))
        return false;
    m_savedFont = m_printer.FontName();
    m_mapFont = m_family;
    if (!step(setWhole(m_printer.ScaleWidth() / 2, m_halfWidth)))
        return false;
    if (m_mapFont.isEmpty())
        m_mapFont = m_savedFont;
    m_labelFont = m_labelFontName;
    if (!headingBlock(kFirstHeadingTop))
        return false;
    m_y = kColumnTop;
    m_x = kPageLeft;
    return step(setWhole(m_printer.ScaleHeight() - kPageMargin, m_bottomLimit)) &&
           step(setWhole(m_printer.ScaleWidth() - kPageMargin, m_rightLimit));
}

bool MapRun::headingBlock(qint16 headingTop) {
    if (!step([&] { return m_printer.setScaleMode(Printer::kTwips); }))
        return false;
    m_printer.setForeColor(Qt::black);
    m_printer.setFontName(m_labelFont);
    m_printer.setFontBold(false);
    m_printer.setFontSize(kHeadingPoints);
    if (!step([&] { return m_printer.Print(QStringLiteral(" ")); }))
        return false;
    m_printer.setFontBold(false);
    m_printer.setCurrentY(headingTop);
    const QString heading = headingOf(m_mapFont);
    m_printer.setCurrentX(m_halfWidth - (m_printer.TextWidth(heading) / 2 + kHeadingShift));
    if (!step([&] { return m_printer.Print(heading); }))
        return false;
    m_printer.setForeColor(Qt::black);
    m_printer.setFontName(m_mapFont);
    m_printer.setFontSize(kEntryPoints);
    const bool framed = step([&] {
        return m_printer.Box(
            QPointF(m_printer.ScaleLeft(), kFrameTop),
            QPointF(m_printer.ScaleWidth() - kFrameInset, m_printer.ScaleHeight() - kFrameInset),
            Qt::black);
    });
    m_printer.setCurrentY(0);
    return framed;
}

bool MapRun::entry(qint16 &code) {
    if (m_y > m_bottomLimit && !columnBreak())
        return false;
    if (!step(setCurrentY(m_y, kEntryGap)))
        return false;
    m_printer.setCurrentX(m_x);
    m_printer.setFontName(m_labelFont);
    m_label = ChrMapPrintout::mapLabel(code) + kLabelGap;
    if (!step(setWhole(m_printer.TextWidth(m_label), m_labelWidth)) ||
        !step([&] { return m_printer.Print(m_label); }))
        return false;
    m_printer.setFontName(m_mapFont);
    if (!step(setCurrentY(m_y, kEntryGap)) || !step(setCurrentX(m_x, m_labelWidth)) ||
        !step([&] { return m_printer.Print(charOfCode(code)); }))
        return false;
    // The rule lies one line of the map font below the entry's top.
    const bool ruled = step([&] {
        const double ruleY = m_printer.CurrentY() + kRuleGap;
        return m_printer.Line(QPointF(m_printer.ScaleLeft(), ruleY),
                              QPointF(m_printer.ScaleWidth() - kFrameInset, ruleY), Qt::black);
    });
    if (!ruled || !step(setWhole(m_printer.CurrentY(), m_y)))
        return false;
    if (m_x + m_printer.TextWidth(m_label) > m_rightLimit && code != m_pageFirstCode)
        return pageBreak(code);
    return true;
}

bool MapRun::columnBreak() {
    if (!step([&] { return int16::sum(m_x, kColumnWidth, m_x); }))
        return false;
    const bool ruled = step([&] {
        qint16 ruleX = 0;
        const PrinterStatus placed = int16::sum(m_x, -kColumnRuleOffset, ruleX);
        if (!placed.isDone())
            return placed;
        return m_printer.Line(QPointF(ruleX, kFrameTop),
                              QPointF(ruleX, m_printer.ScaleHeight() - kFrameInset), Qt::black);
    });
    m_y = kColumnTop;
    m_printer.setCurrentY(m_y);
    return ruled;
}

bool MapRun::pageBreak(qint16 &code) {
    m_x = kPageLeft;
    m_y = kColumnTop;
    --code;
    m_pageFirstCode = code + 1;
    if (!step([&] { return m_printer.NewPage(); }))
        return false;
    m_printer.setCurrentY(m_y);
    if (!step(setWhole(m_printer.ScaleWidth() / 2, m_halfWidth)))
        return false;
    m_mapFont = m_family;
    m_labelFont = m_labelFontName;
    return headingBlock(kLaterHeadingTop);
}

bool MapRun::finish() {
    m_printer.setFontName(m_savedFont);
    QCoreApplication::processEvents();
    return step([&] { return m_printer.EndDoc(); });
}

void MapRun::abort() {
    m_printer.setFontName(m_savedFont);
    // What was printed so far is sent. The user has already chosen to stop, so
    // a failure to send it is only told, not offered for a retry.
    const PrinterStatus ended = m_printer.EndDoc();
    if (!ended.isDone())
        m_messageBox.show(&m_parent, ended.text(), MessageBox::Buttons::Ok,
                          MessageBox::Icon::Warning, errorTitle());
}

} // namespace

ChrMapPrintout::ChrMapPrintout(QWidget &parent, Printer &printer, MessageBox &messageBox,
                               const QString &labelFont)
    : m_parent(parent)
    , m_printer(printer)
    , m_messageBox(messageBox)
    , m_labelFont(labelFont) {}

void ChrMapPrintout::PrintChrMap(const QString &family, qint16 layout) {
    MapRun(m_parent, m_printer, m_messageBox, family, m_labelFont).print(layout);
}

QString ChrMapPrintout::defaultLabelFontName() {
    return QStringLiteral("Times New Roman");
}

QString ChrMapPrintout::mapLabel(int code) {
    if (code == kFirstMapCode)
        return QStringLiteral("  ") + spacebarWord();
    if (code >= 33 && code <= 126)
        return QLatin1Char(' ') + charOfCode(code) + QStringLiteral("   ");
    if (code == 127)
        return QStringLiteral("Alt+127");
    return QStringLiteral("Alt+0") + QString::number(code);
}

} // namespace Typeloom
