// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/globals.h"
#include "printing/chrmapprintout.h"
#include "support/fakemessagebox.h"
#include "support/recordingprinter.h"
#include <QWidget>

#include <QTest>

using namespace Typeloom;

namespace {

constexpr auto kLabelFont = "Times New Roman";
constexpr auto kMapFont = "DejaVu Sans";
constexpr auto kSavedFont = "Courier";
constexpr double kEntryPoints = 12;

// The small page of these tests: 4000 by 2000 twips, so that a column holds
// four entries 325 twips apart and the third column crosses the right limit
// of 3500.
constexpr double kWidth = 4000;
// The fourth entry of a column starts at 1475 and ends at the rule at 1800. A fifth would end at
// 2125, below the frame's lower edge at 1980.
constexpr double kHeight = 2000;

QString heading(const QString &font) {
    return QStringLiteral("Character Map For Font Name  -  ") + font;
}

// What the heading block draws: a line with one space, the heading centred
// and 20 twips to the left, the frame.
QStringList headingCalls(double top, double spaceY, const QString &mapFont = kMapFont) {
    const double headingWidth =
        heading(mapFont).size() * RecordingPrinter::charWidth(kLabelFont, 8);
    const double headingX = kWidth / 2 - (headingWidth / 2 + 20);
    return {
        QStringLiteral("ScaleMode 1"),
        QStringLiteral("ForeColor #000000"),
        QStringLiteral("Font ") + kLabelFont,
        QStringLiteral("Bold 0"),
        QStringLiteral("Size 8"),
        QStringLiteral("Print ' ' @0,%1").arg(spaceY),
        QStringLiteral("Bold 0"),
        QStringLiteral("Print '%1' @%2,%3").arg(heading(mapFont)).arg(headingX).arg(top),
        QStringLiteral("ForeColor #000000"),
        QStringLiteral("Font ") + mapFont,
        QStringLiteral("Size 12"),
        QStringLiteral("Box 0,425 %1,%2").arg(kWidth - 20).arg(kHeight - 20),
    };
}

// One entry whose ruled line above it lies at y: the label in the label face,
// the character in the map face right after it, the ruled line below.
QStringList entryCalls(int code, double x, double y) {
    const QString label = ChrMapPrintout::mapLabel(code) + QStringLiteral("   ");
    const double labelWidth = label.size() * RecordingPrinter::charWidth(kLabelFont, kEntryPoints);
    // A 12-point line is 240 twips high here, so the rule lies 10 + 240 + 75 = 325 below y. That
    // sum is also the row step: for y = 500 the rule is at 825, where the next entry begins.
    const double ruleY = y + 10 + RecordingPrinter::lineHeight(kEntryPoints) + 75;
    return {
        QStringLiteral("Font ") + kLabelFont,
        QStringLiteral("Print '%1' @%2,%3").arg(label).arg(x).arg(y + 10),
        QStringLiteral("Font ") + kMapFont,
        QStringLiteral("Print '%1' @%2,%3").arg(QChar(code)).arg(x + labelWidth).arg(y + 10),
        QStringLiteral("Line 0,%1 %2,%1").arg(ruleY).arg(kWidth - 20),
    };
}

QString columnRule(double x) {
    return QStringLiteral("Line %1,425 %1,%2").arg(x).arg(kHeight - 20);
}

// The codes printed on each page, read back from the calls.
QList<QList<int>> codesByPage(const QStringList &calls) {
    // Starts with one empty page, because the first page has no "NewPage" call in front of it.
    // "NewPage failed" does not equal "NewPage" and opens no page either.
    QList<QList<int>> pages{{}};
    bool label = true;
    for (const QString &call : calls) {
        if (call == QStringLiteral("NewPage")) {
            pages.append(QList<int>());
        } else if (call.startsWith(QStringLiteral("Font "))) {
            // The last font set tells labels from characters: text printed under the label font,
            // which includes the heading, is passed over.
            label = call == QStringLiteral("Font ") + kLabelFont;
        } else if (call.startsWith(QStringLiteral("Print '")) && !label) {
            // Index 7 is the first character after "Print '", which is 7 characters long. This
            // still holds for code 39, where the printed character is itself a quote mark.
            pages.last().append(call.at(7).unicode());
        }
    }
    return pages;
}

} // namespace

class tst_ChrMapPrintout : public QObject {
    Q_OBJECT

private:
    QWidget m_parent;
    FakeMessageBox m_messages;

private Q_SLOTS:
    void initTestCase() { globals::sExeName = QStringLiteral("Typeloom"); }
    void init() { m_messages.clear(); }

    void labelsNameTheKeystroke_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("label");
        QTest::newRow("space") << 32 << QStringLiteral("  Spacebar");
        QTest::newRow("own key") << 65 << QStringLiteral(" A   ");
        QTest::newRow("tilde") << 126 << QStringLiteral(" ~   ");
        QTest::newRow("delete") << 127 << QStringLiteral("Alt+127");
        QTest::newRow("first high") << 128 << QStringLiteral("Alt+0128");
        QTest::newRow("last") << 255 << QStringLiteral("Alt+0255");
    }
    void labelsNameTheKeystroke() {
        QFETCH(int, code);
        QFETCH(QString, label);
        QCOMPARE(ChrMapPrintout::mapLabel(code), label);
        QCOMPARE(ChrMapPrintout::defaultLabelFontName(), kLabelFont);
    }

    // The first page call by call, then the shape of the whole document.
    void printsFramedColumnsAndRepeatsTheCrossingEntry() {
        RecordingPrinter printer(kWidth, kHeight, kSavedFont);
        ChrMapPrintout(m_parent, printer, m_messages).PrintChrMap(kMapFont, 0);

        QStringList page1{QStringLiteral("Orientation 1")};
        page1 += headingCalls(20, 0);
        for (int row = 0; row < 4; ++row)
            page1 += entryCalls(32 + row, 50, 500 + 325 * row);
        page1 += columnRule(1650);
        for (int row = 0; row < 4; ++row)
            page1 += entryCalls(36 + row, 1700, 500 + 325 * row);
        page1 += columnRule(3300);
        // Code 40 crosses the right limit: printed here and again overleaf.
        page1 += entryCalls(40, 3350, 500);
        page1 += QStringLiteral("NewPage");
        page1 += headingCalls(0, 500);
        page1 += entryCalls(40, 50, 500);
        QCOMPARE(printer.calls.mid(0, page1.size()), page1);

        const QList<QList<int>> pages = codesByPage(printer.calls);
        QCOMPARE(pages.size(), 28);
        for (int page = 1; page < pages.size(); ++page)
            QCOMPARE(pages[page].first(), pages[page - 1].last());
        QCOMPARE(pages.last(), (QList<int>{248, 249, 250, 251, 252, 253, 254, 255}));
        QCOMPARE(printer.calls.mid(printer.calls.size() - 2),
                 (QStringList{QStringLiteral("Font ") + kSavedFont, QStringLiteral("EndDoc")}));
        QVERIFY(m_messages.shown().isEmpty());
    }

    void layoutOneIsLandscapeAnyOtherPortrait_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("first");
        QTest::newRow("portrait") << 0 << QStringLiteral("Orientation 1");
        QTest::newRow("landscape") << 1 << QStringLiteral("Orientation 2");
        QTest::newRow("other") << 7 << QStringLiteral("Orientation 1");
        QTest::newRow("negative") << -1 << QStringLiteral("Orientation 1");
    }
    void layoutOneIsLandscapeAnyOtherPortrait() {
        QFETCH(int, layout);
        QFETCH(QString, first);
        RecordingPrinter printer(kWidth, kHeight, kSavedFont);
        ChrMapPrintout(m_parent, printer, m_messages)
            .PrintChrMap(kMapFont, static_cast<qint16>(layout));
        QCOMPARE(printer.calls.first(), first);
    }

    void emptyMapFontPrintsThePrintersOwnFont() {
        RecordingPrinter printer(kWidth, kHeight, kSavedFont);
        ChrMapPrintout(m_parent, printer, m_messages).PrintChrMap(QString(), 0);
        QStringList expected{QStringLiteral("Orientation 1")};
        expected += headingCalls(20, 0, kSavedFont);
        QCOMPARE(printer.calls.mid(0, expected.size()), expected);
    }

    // Each answer to a failing step: Abort sends what was printed, Retry runs
    // the step again, Ignore goes on without it.
    void errorBoxAnswers_data() {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<MessageBox::Answer>("answer");
        QTest::addColumn<QStringList>("tail");
        QTest::addColumn<int>("pages");
        QTest::newRow("abort after page 1")
            << QStringLiteral("NewPage") << MessageBox::Answer::Abort
            << QStringList{QStringLiteral("NewPage failed"), QStringLiteral("Font ") + kSavedFont,
                           QStringLiteral("EndDoc")}
            << 1;
        QTest::newRow("retry the page")
            << QStringLiteral("NewPage") << MessageBox::Answer::Retry
            << QStringList{QStringLiteral("Font ") + kSavedFont, QStringLiteral("EndDoc")} << 28;
        QTest::newRow("ignore the page")
            << QStringLiteral("NewPage") << MessageBox::Answer::Ignore
            << QStringList{QStringLiteral("Font ") + kSavedFont, QStringLiteral("EndDoc")} << 27;
        QTest::newRow("retry sending")
            << QStringLiteral("EndDoc") << MessageBox::Answer::Retry
            << QStringList{QStringLiteral("EndDoc failed"), QStringLiteral("EndDoc")} << 28;
    }
    void errorBoxAnswers() {
        QFETCH(QString, failing);
        QFETCH(MessageBox::Answer, answer);
        QFETCH(QStringList, tail);
        QFETCH(int, pages);
        RecordingPrinter printer(kWidth, kHeight, kSavedFont);
        printer.failNext(failing, 1);
        m_messages.setAnswer(answer);
        ChrMapPrintout(m_parent, printer, m_messages).PrintChrMap(kMapFont, 0);

        QCOMPARE(printer.calls.mid(printer.calls.size() - tail.size()), tail);
        QCOMPARE(codesByPage(printer.calls).size(), pages);
        QCOMPARE(printer.calls.count(QStringLiteral("EndDoc")), 1);
        QCOMPARE(m_messages.shown().size(), 1);
        const FakeMessageBox::Shown &box = m_messages.shown().first();
        QCOMPARE(box.text, QStringLiteral("Error 482: Printer error"));
        QCOMPARE(box.title, QStringLiteral("Typeloom Error"));
        QCOMPARE(box.buttons, MessageBox::Buttons::AbortRetryIgnore);
        QCOMPARE(box.icon, MessageBox::Icon::Warning);
        QCOMPARE(box.parent, &m_parent);
    }

    // A0 is 67 400 twips tall: the bottom limit does not fit 16 bits.
    void pageTallerThanSixteenBitsIsAnOverflow() {
        RecordingPrinter printer(47680, 67400, kSavedFont);
        m_messages.setAnswer(MessageBox::Answer::Abort);
        ChrMapPrintout(m_parent, printer, m_messages).PrintChrMap(kMapFont, 0);
        QCOMPARE(m_messages.shown().size(), 1);
        QCOMPARE(m_messages.shown().first().text, QStringLiteral("Error 6: Overflow"));
        QCOMPARE(printer.calls.mid(printer.calls.size() - 3),
                 (QStringList{QStringLiteral("Box 0,425 47660,67380"),
                              QStringLiteral("Font ") + kSavedFont, QStringLiteral("EndDoc")}));
    }

    // Narrower than one entry: every entry crosses the right limit. The page's
    // first entry is not repeated again, so the printout still ends.
    void pageNarrowerThanAnEntryStillEnds() {
        RecordingPrinter printer(1000, kHeight, kSavedFont);
        ChrMapPrintout(m_parent, printer, m_messages).PrintChrMap(kMapFont, 0);
        const QList<QList<int>> pages = codesByPage(printer.calls);
        QCOMPARE(pages.first(), (QList<int>{32, 33}));
        QCOMPARE(pages.at(1), (QList<int>{33, 34}));
        QCOMPARE(pages.last().last(), 255);
        QCOMPARE(printer.calls.last(), QStringLiteral("EndDoc"));
    }
};

QTEST_MAIN(tst_ChrMapPrintout)
#include "tst_chrmapprintout.moc"
