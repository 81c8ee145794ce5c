// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/globals.h"
#include "fontbackend/fontconfiginstalledfonts.h"
#include "printing/fixedpitchlist.h"
#include "support/fakemessagebox.h"
#include "support/programfonts.h"
#include "support/recordingprinter.h"
#include "window/frmtypeloom.h"

#include <QTest>

using namespace Typeloom;

using Widths = QMap<QString, double>;
// The alias is needed because the comma inside QMap<QString, double> would split the macro's
// argument in two. The declaration lets QTest hold such maps in a data column.
Q_DECLARE_METATYPE(Widths)

namespace {

// Measures every character at `letters` twips, except those given.
FixedPitchList::TextWidth widths(double letters, const Widths &except,
                                 const QStringList &failing = {}) {
    // Captures by value, so the function stays usable after the parameters are gone. A text
    // without an entry in except gets the common width; a failing text gives no value, and "*"
    // makes the measurement fail for whatever text is asked.
    return [=](const QString &text) -> std::optional<double> {
        if (failing.contains(text) || failing.contains(QStringLiteral("*")))
            return std::nullopt;
        return except.value(text, letters);
    };
}

} // namespace

class tst_FixedPitch : public QObject {
    Q_OBJECT

private:
    frmTypeloom m_form;
    FontconfigInstalledFonts m_fonts{ProgramFonts::instance().fonts().library(),
                                     ProgramFonts::instance().fonts().qtFonts()};
    FakeMessageBox m_messages;

    void listFonts(const QStringList &names) {
        m_form.fntLst->clear();
        m_form.fntLst->addItems(names);
    }

private Q_SLOTS:
    void initTestCase() { globals::sExeName = QStringLiteral("Typeloom"); }
    void init() { m_messages.clear(); }

    void comparesWholeTwips_data() {
        QTest::addColumn<double>("letters");
        QTest::addColumn<Widths>("except");
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<bool>("fixed");
        QTest::newRow("all alike") << 96.0 << Widths() << QStringList() << true;
        QTest::newRow("same whole number")
            << 96.0 << Widths{{QStringLiteral("W"), 96.4}} << QStringList() << true;
        // 96.5 rounds to the even 96 and so matches the others; rounding halves up would give 97.
        QTest::newRow("half to even")
            << 96.0 << Widths{{QStringLiteral("z"), 96.5}} << QStringList() << true;
        QTest::newRow("one letter wider")
            << 96.0 << Widths{{QStringLiteral("m"), 97.0}} << QStringList() << false;
        // The underscore lies between "Z" and "a" in ASCII, so this row shows that the characters
        // compared are not letters alone.
        QTest::newRow("punctuation between")
            << 96.0 << Widths{{QStringLiteral("_"), 90.0}} << QStringList() << false;
        QTest::newRow("narrow space")
            << 96.0 << Widths{{QStringLiteral(" "), 50.0}} << QStringList() << false;
        // Failing alike for every character does not count as having equal widths.
        QTest::newRow("nothing measures")
            << 96.0 << Widths() << QStringList{QStringLiteral("*")} << false;
        QTest::newRow("one fails") << 96.0 << Widths() << QStringList{QStringLiteral("Q")} << false;
    }
    void comparesWholeTwips() {
        QFETCH(double, letters);
        QFETCH(Widths, except);
        QFETCH(QStringList, failing);
        QFETCH(bool, fixed);
        QCOMPARE(FixedPitchList::IsFixedPitch(widths(letters, except, failing)), fixed);
    }

    // Qt started with the window's faces only, so each font is given to it
    // before it is measured; a family that is not installed is not measured
    // in a stand-in.
    void measuresTheWindowsOwnFont_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("fixed");
        QTest::newRow("DejaVu Sans Mono") << QStringLiteral("DejaVu Sans Mono") << true;
        QTest::newRow("Liberation Mono") << QStringLiteral("Liberation Mono") << true;
        QTest::newRow("DejaVu Sans") << QStringLiteral("DejaVu Sans") << false;
        QTest::newRow("not installed") << QStringLiteral("Courier New") << false;
    }
    void measuresTheWindowsOwnFont() {
        QFETCH(QString, family);
        QFETCH(bool, fixed);
        listFonts({family});
        RecordingPrinter printer(11000, 15000);
        FixedPitchList(m_form, printer, m_fonts, m_messages).PrintFixedPitchFonts();
        // An 8-point line is 160 twips high, so "True" stands at 160, under the single name
        // printed at 0.
        QCOMPARE(printer.calls.contains(QStringLiteral("Print 'True' @0,160")), fixed);
    }

    void printsEachFixedPitchNameInItselfThenTrue() {
        listFonts({QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono"),
                   QStringLiteral("Liberation Mono")});
        RecordingPrinter printer(11000, 15000, QStringLiteral("Arial"));
        FixedPitchList(m_form, printer, m_fonts, m_messages).PrintFixedPitchFonts();
        // The name is printed in its own font at 8 points, and the printer's former font is set
        // back before "True" follows. DejaVu Sans comes first in the list yet adds no call, so the
        // expected calls start with DejaVu Sans Mono.
        const auto entry = [](const QString &name) {
            return QStringList{QStringLiteral("Font ") + name,
                               QStringLiteral("Size 8"),
                               QStringLiteral("Bold 0"),
                               QStringLiteral("Italic 0"),
                               QStringLiteral("Print '%1' @0,0").arg(name),
                               QStringLiteral("Font Arial"),
                               QStringLiteral("Size 8"),
                               QStringLiteral("Bold 0"),
                               QStringLiteral("Italic 0")};
        };
        QStringList expected = entry(QStringLiteral("DejaVu Sans Mono"));
        expected += QStringLiteral("Print 'True' @0,160");
        QStringList second = entry(QStringLiteral("Liberation Mono"));
        // Element 4 is the printed name. Two lines of 160 twips stand above it, hence 320 in place
        // of 0.
        second[4] = QStringLiteral("Print 'Liberation Mono' @0,320");
        expected += second;
        expected += {QStringLiteral("Print 'True' @0,480"), QStringLiteral("EndDoc")};
        QCOMPARE(printer.calls, expected);
        // The window's own font is the printer's former font at 8 points.
        QCOMPARE(m_form.FontName(), QStringLiteral("Arial"));
        QCOMPARE(m_form.FontSize(), 8.0);
        QVERIFY(m_messages.shown().isEmpty());
    }

    void noFixedPitchFontStillEndsTheDocument() {
        listFonts({QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")});
        RecordingPrinter printer(11000, 15000);
        FixedPitchList(m_form, printer, m_fonts, m_messages).PrintFixedPitchFonts();
        // Measuring leaves no trace on the printer: the rejected fonts cause no font call, and the
        // document is ended all the same.
        QCOMPARE(printer.calls, QStringList{QStringLiteral("EndDoc")});
    }

    // A line that fails is marked "ERROR:" and the list goes on; a printer
    // that takes no line at all is reported once.
    void failingLinesAreMarked() {
        listFonts({QStringLiteral("DejaVu Sans Mono")});
        RecordingPrinter printer(11000, 15000, QStringLiteral("Arial"));
        printer.failNext(QStringLiteral("Print"), 1);
        FixedPitchList(m_form, printer, m_fonts, m_messages).PrintFixedPitchFonts();
        // The failed line takes no room, so "ERROR:" is printed at 0 in its place and "True"
        // follows at 160.
        QCOMPARE(printer.calls.filter(QStringLiteral("Print")),
                 (QStringList{QStringLiteral("Print failed"), QStringLiteral("Print 'ERROR:' @0,0"),
                              QStringLiteral("Print 'True' @0,160")}));
        QVERIFY(m_messages.shown().isEmpty());

        printer.calls.clear();
        // The second failure hits the "ERROR:" line itself. No "True" follows then, the document
        // is still ended, and a single box is shown.
        printer.failNext(QStringLiteral("Print"), 2);
        FixedPitchList(m_form, printer, m_fonts, m_messages).PrintFixedPitchFonts();
        QCOMPARE(printer.calls.filter(QStringLiteral("Print")),
                 (QStringList{QStringLiteral("Print failed"), QStringLiteral("Print failed")}));
        QCOMPARE(printer.calls.last(), QStringLiteral("EndDoc"));
        QCOMPARE(m_messages.shown().size(), 1);
        QCOMPARE(m_messages.shown().first().text, QStringLiteral("Error 482: Printer error"));
    }
};

TYPELOOM_PROGRAM_FONTS_MAIN(tst_FixedPitch)
#include "tst_fixedpitch.moc"
