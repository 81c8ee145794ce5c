// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/fontconfiginstalledfonts.h"
#include "pdftools.h"
#include "support/programfonts.h"
#include "support/testapp.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <tuple>

using namespace Typeloom;

// Where "Print Map" puts the entries: read back with pdftotext from what the
// built-in "Print to PDF" printer wrote, which pins the printer object's
// rules for the print position, and from a recording printer on pages whose
// size lands exactly on the layout's limits.
namespace {

constexpr auto kMapFont = "DejaVu Sans";
constexpr int kFirstCode = 32;
constexpr int kLastCode = 255;
constexpr qint32 kA4 = 9;
constexpr qint32 kA5 = 11;
constexpr double kTwipsPerPoint = 20;
// The label face's space, a quarter of its 12 points: labels of one
// character begin with one, "  Spacebar" with two.
constexpr double kLabelSpace = 3;

// An entry as it was printed: the keystroke label's place, in points on a
// PDF page or in twips on the recording printer.
struct Entry {
    int page = 0;
    double x = 0;
    double y = 0;
};

// The label that pdftotext reads as a word of its own for a code.
QString labelWord(int code) {
    if (code == 32)
        return QStringLiteral("Spacebar");
    if (code <= 126)
        return QString(QChar(code));
    if (code == 127)
        return QStringLiteral("Alt+127");
    return QStringLiteral("Alt+0") + QString::number(code);
}

// How far a label's word may stand from its entry's start: the label face
// kerns a space before some letters (" A", " T"), so a one-character label
// moves by a fraction of a point; the others begin exactly there.
double xTolerance(int code) {
    return code >= 33 && code <= 126 ? 1.0 : 0.05;
}

int leadingSpaces(int code) {
    return code == 32 ? 2 : code <= 126 ? 1 : 0;
}

QString unescaped(QString text) {
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// Each code's entry on the PDF, by its label: the leftmost of the words that
// read as the label on the first page it is on, moved left by its leading
// spaces so that x is where the entry begins.
QMap<int, QList<Entry>> printedEntries(const QString &pdf) {
    const QString html = pdftools::run(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    QMultiHash<QString, Entry> words;
    int page = 0;
    for (const QRegularExpressionMatch &match : tag.globalMatch(html)) {
        if (match.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        words.insert(unescaped(match.captured(3)),
                     {page, match.captured(1).toDouble(), match.captured(2).toDouble()});
    }
    // Every page's entries begin on the line of the first page's first
    // entry, below the heading, whose "-" is no label.
    const QList<Entry> spacebar = words.values(labelWord(kFirstCode));
    const double firstLine =
        spacebar.isEmpty()
            ? 0
            : std::min_element(spacebar.begin(), spacebar.end(),
                               [](const Entry &a, const Entry &b) { return a.y < b.y; })
                  ->y;
    QMap<int, QList<Entry>> entries;
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        QList<Entry> found = words.values(labelWord(code));
        found.removeIf([firstLine](const Entry &e) { return e.y < firstLine - 1; });
        // By page, line (the two faces put a line's words a hair apart) and x.
        const auto line = [](const Entry &e) { return std::make_tuple(e.page, qRound(e.y)); };
        std::sort(found.begin(), found.end(), [&line](const Entry &a, const Entry &b) {
            return std::make_tuple(line(a), a.x) < std::make_tuple(line(b), b.x);
        });
        // A character's own key is its label and the character after it.
        for (int i = 0; i < found.size(); ++i) {
            if (i > 0 && line(found[i]) == line(found[i - 1]))
                continue;
            Entry entry = found[i];
            entry.x -= leadingSpaces(code) * kLabelSpace;
            entries[code].append(entry);
        }
    }
    return entries;
}

// The program over the built-in "Print to PDF" printer with the installed
// fonts' real metrics, a family previewed and its map shown.
struct PdfRun {
    TestApp app;
    frmTypeloom &form = app.form();

    explicit PdfRun(const QString &family = QString::fromLatin1(kMapFont))
        : app({.families = {{family, FontType::kTrueType, false}},
               .qtPrinter = true,
               .real = {.installedFonts = std::make_unique<FontconfigInstalledFonts>(
                            ProgramFonts::instance().fonts().library(),
                            ProgramFonts::instance().fonts().qtFonts())}}) {
        app.showStarted();
        form.fntLst->setListIndex(form.fntLst->findStringExact(family));
        QTest::mouseClick(form.cmdOKC(frmTypeloom::ViewCharsButton), Qt::LeftButton);
    }
    // "Print Map" on the given paper into pdf.
    bool printMap(qint32 paper, const QString &pdf) {
        app.pdfFileDialog().path = pdf;
        if (!app.app().services().printer->setSetting(DeviceSetting::PaperSize, paper).isDone())
            return false;
        QTest::mouseClick(form.cmdOKC(frmTypeloom::PrintMapButton), Qt::LeftButton);
        return app.messageBox().shown().isEmpty();
    }
};

// A recording printer whose every text is half a twip wider than its
// characters, so that a width taken as a whole number shows how it was rounded.
class HalfTwipPrinter : public RecordingPrinter {
public:
    using RecordingPrinter::RecordingPrinter;
    double TextWidth(const QString &text) const override {
        return RecordingPrinter::TextWidth(text) + 0.5;
    }
};

struct RecordedEntry {
    int page = 0;
    int code = 0;
    double x = 0;
    double y = 0;
};

// The characters printed in the map font, read back from the calls.
QList<RecordedEntry> recordedEntries(const QStringList &calls) {
    static const QRegularExpression print(QStringLiteral("^Print '(.)' @([-\\d.]+),([-\\d.]+)$"));
    QList<RecordedEntry> entries;
    int page = 1;
    bool mapFont = false;
    for (const QString &call : calls) {
        if (call == QStringLiteral("NewPage"))
            ++page;
        else if (call.startsWith(QStringLiteral("Font ")))
            mapFont = call == QStringLiteral("Font ") + QString::fromLatin1(kMapFont);
        else if (const QRegularExpressionMatch match = print.match(call);
                 mapFont && match.hasMatch())
            entries.append({page, match.captured(1).at(0).unicode(), match.captured(2).toDouble(),
                            match.captured(3).toDouble()});
    }
    return entries;
}

// "Print Map" of DejaVu Sans on a page of this size, as the printer recorded it.
QStringList printedOnARecorder(double width, double height) {
    TestApp app({.families = {{QString::fromLatin1(kMapFont), FontType::kTrueType, false}},
                 .real = {.printer = std::make_unique<HalfTwipPrinter>(width, height)}});
    app.showStarted();
    frmTypeloom &form = app.form();
    form.fntLst->setListIndex(form.fntLst->findStringExact(QString::fromLatin1(kMapFont)));
    QTest::mouseClick(form.cmdOKC(frmTypeloom::ViewCharsButton), Qt::LeftButton);
    app.printer().calls.clear();
    QTest::mouseClick(form.cmdOKC(frmTypeloom::PrintMapButton), Qt::LeftButton);
    return app.printer().calls;
}

} // namespace

class tst_PrintedMap : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // On A4 in portrait the map is one page of columns 1650 twips apart.
    // With DejaVu Sans there are six of 43 entries, 247 to 255 in the last,
    // 364 twips apart: 10 above the entry, a printed line of the map font
    // (its height, 279.4), 75 down to the rule drawn under it, from which the
    // next entry goes on. Liberation Sans has a line gap, which a line's
    // height leaves out: 353 twips.
    void a4PortraitIsOnePage_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pitch");
        QTest::newRow("DejaVu Sans") << "DejaVu Sans" << 43 << 364;
        QTest::newRow("Liberation Sans") << "Liberation Sans" << 44 << 353;
    }
    void a4PortraitIsOnePage() {
        QFETCH(QString, family);
        QFETCH(int, rows);
        QFETCH(int, pitch);
        PdfRun run(family);
        const QString pdf = m_dir.filePath(family + QStringLiteral("-a4.pdf"));
        QVERIFY(run.printMap(kA4, pdf));
        QCOMPARE(pdftools::info(pdf).pages, 1);
        const QMap<int, QList<Entry>> entries = printedEntries(pdf);
        const Entry first = entries.value(kFirstCode).value(0);
        for (int code = kFirstCode; code <= kLastCode; ++code) {
            const QList<Entry> printed = entries.value(code);
            QVERIFY2(printed.size() == 1, qPrintable(labelWord(code)));
            const int column = (code - kFirstCode) / rows;
            const int row = (code - kFirstCode) % rows;
            QCOMPARE(printed[0].page, 1);
            QVERIFY2(qAbs(printed[0].x - first.x - column * 1650 / kTwipsPerPoint) <
                         xTolerance(code),
                     qPrintable(QStringLiteral("%1 at x %2").arg(code).arg(printed[0].x)));
            QVERIFY2(qAbs(printed[0].y - first.y - row * pitch / kTwipsPerPoint) < 0.05,
                     qPrintable(QStringLiteral("%1 at y %2").arg(code).arg(printed[0].y)));
        }
        if (family == QString::fromLatin1(kMapFont)) {
            QCOMPARE((kLastCode - kFirstCode) / rows, 5);
            QCOMPARE(kFirstCode + 5 * rows, 247);
        }
    }

    // On A5 the fifth column's first entry crosses the right limit: it is
    // printed there, at the top of that column, and again first on page 2.
    void a5GoesOnOverleafWithTheCrossingEntry() {
        PdfRun run;
        const QString pdf = m_dir.filePath(QStringLiteral("a5.pdf"));
        QVERIFY(run.printMap(kA5, pdf));
        QCOMPARE(pdftools::info(pdf).pages, 2);
        const QMap<int, QList<Entry>> entries = printedEntries(pdf);
        const Entry first = entries.value(kFirstCode).value(0);
        int rows = 0;
        while (qAbs(entries.value(kFirstCode + rows).value(0).x - first.x) <
               xTolerance(kFirstCode + rows))
            ++rows;
        QCOMPARE(rows, 29);
        const int crossing = kFirstCode + 4 * rows;
        const QList<Entry> twice = entries.value(crossing);
        QCOMPARE(twice.size(), 2);
        QCOMPARE(twice[0].page, 1);
        QVERIFY(qAbs(twice[0].x - first.x - 4 * 1650 / kTwipsPerPoint) < 0.05);
        QVERIFY(qAbs(twice[0].y - first.y) < 0.05);
        QCOMPARE(twice[1].page, 2);
        QVERIFY(qAbs(twice[1].x - first.x) < 0.05);
        QVERIFY(qAbs(twice[1].y - first.y) < 0.05);
        // Nothing else of page 1 comes after it, and page 2 goes on from it.
        QCOMPARE(entries.value(crossing + 1).value(0).page, 2);
        QCOMPARE(entries.value(crossing - 1).value(0).page, 1);
        QCOMPARE(entries.value(kLastCode).value(0).page, 2);
    }

    // Pages whose limits fall on an entry: an entry at the bottom limit
    // still goes in its column (the break is for y greater than the limit);
    // the limits are whole numbers, halves rounded to the even neighbour; the
    // page break compares the label's width in the map font, unrounded.
    // Entries are 325 twips apart on this printer, so the fifth of a column
    // stands at 1800; labels of one character are 8 wide, 576 twips in the
    // map font and 480 in the label font, half a twip more as measured.
    void layoutLimits_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("perColumn");
        QTest::addColumn<int>("crossing"); // the code printed again overleaf

        QTest::newRow("entry at the bottom limit") << 11000.0 << 2300.0 << 5 << 62;
        QTest::newRow("entry below the bottom limit") << 11000.0 << 2299.0 << 4 << 56;
        // 1799.5 is taken as 1800, not cut to 1799.
        QTest::newRow("bottom limit rounded") << 11000.0 << 2299.5 << 5 << 62;
        // Code 37 opens column 1 at 1700; 1700 + 576.5 crosses 2276.
        QTest::newRow("label a half twip over the right limit") << 2776.0 << 2300.0 << 5 << 37;
        // 2276.5 is taken as 2276, the even neighbour.
        QTest::newRow("right limit rounded to even") << 2776.5 << 2300.0 << 5 << 37;
        QTest::newRow("right limit a twip further") << 2777.0 << 2300.0 << 5 << 42;
    }
    void layoutLimits() {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(int, perColumn);
        QFETCH(int, crossing);
        const QStringList calls = printedOnARecorder(width, height);

        const QList<RecordedEntry> entries = recordedEntries(calls);
        QVERIFY(entries.size() > perColumn + 1);
        for (int i = 0; i < perColumn; ++i)
            QCOMPARE(entries[i].y, 510.0 + 325 * i);
        // The next entry opens column 1, its character after its label.
        QCOMPARE(entries[perColumn].code, kFirstCode + perColumn);
        QCOMPARE(entries[perColumn].y, 510.0);
        QCOMPARE(entries[perColumn].x, 1700.0 + 480);
        // The crossing entry closes page 1 and opens page 2.
        const auto overleaf = std::find_if(entries.begin(), entries.end(),
                                           [](const RecordedEntry &e) { return e.page == 2; });
        QVERIFY(overleaf != entries.begin() && overleaf != entries.end());
        QCOMPARE((overleaf - 1)->code, crossing);
        QCOMPARE(overleaf->code, crossing);
    }

    // Half the page width is a whole number, halves to the even neighbour:
    // the heading is centred on 2000 of a page 4001 twips wide, and on 2002
    // of one 4003 wide. A label 480.5 twips wide puts its character 480
    // twips after the entry's start.
    void halvesRoundToEven_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("halfWidth");
        QTest::newRow("2000.5") << 4001.0 << 2000.0;
        QTest::newRow("2001.5") << 4003.0 << 2002.0;
    }
    void halvesRoundToEven() {
        QFETCH(double, width);
        QFETCH(double, halfWidth);
        const QStringList calls = printedOnARecorder(width, 2300);

        const QString heading = QStringLiteral("Character Map For Font Name  -  ") + kMapFont;
        const double headingWidth =
            heading.size() * RecordingPrinter::charWidth(QStringLiteral("Times New Roman"), 8) +
            0.5;
        QVERIFY2(calls.contains(QStringLiteral("Print '%1' @%2,20")
                                    .arg(heading)
                                    .arg(halfWidth - (headingWidth / 2 + 20))),
                 qPrintable(calls.filter(heading).join(u'|')));
        const QList<RecordedEntry> entries = recordedEntries(calls);
        QCOMPARE(entries.value(1).code, 33);
        QCOMPARE(entries.value(1).x, 50 + 480.0);
    }
};

TYPELOOM_PROGRAM_FONTS_MAIN(tst_PrintedMap)
#include "tst_printedmap.moc"
