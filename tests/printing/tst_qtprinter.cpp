// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/globals.h"
#include "fontbackend/fontconfiginstalledfonts.h"
#include "pdftools.h"
#include "printing/chrmapprintout.h"
#include "printing/printerfont.h"
#include "printing/qtprinter.h"
#include "support/fakemessagebox.h"
#include "support/fakeprinters.h"
#include "support/programfonts.h"
#include <QWidget>

#include <QFileInfo>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QTest>

using namespace Typeloom;

Q_DECLARE_METATYPE(DeviceSetting)

class tst_QtPrinter : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir{QCoreApplication::applicationDirPath() +
                        QStringLiteral("/qtprinter-XXXXXX")};
    FakePrinterCollection m_printers = FakePrinterCollection::pdfOnly();
    FakePdfFileDialog m_fileDialog;
    FontconfigInstalledFonts m_fonts{ProgramFonts::instance().fonts().library(),
                                     ProgramFonts::instance().fonts().qtFonts()};
    FakeMessageBox m_messages;
    QWidget m_parent;

    QString pdfPath(const QString &name) const {
        return m_dir.filePath(name + QStringLiteral(".pdf"));
    }

    void printMap(QtPrinter &printer, const QString &family, qint16 layout) {
        ChrMapPrintout(m_parent, printer, m_messages).PrintChrMap(family, layout);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        globals::sExeName = QStringLiteral("Typeloom");
    }
    void init() { m_messages.clear(); }

    void startsOnTheDefaultPrinter() {
        QtPrinter printer(m_printers, m_fileDialog, m_fonts);
        QCOMPARE(printer.DeviceName(), QStringLiteral("Print to PDF"));
        QCOMPARE(printer.SelectPrinter(1).number(), int(PrinterStatus::SubscriptOutOfRange));
        QVERIFY(printer.SelectPrinter(0).isDone());
    }

    void deviceSettingsTakeOnlyWhatThePrinterOffers_data() {
        QTest::addColumn<DeviceSetting>("setting");
        QTest::addColumn<qint32>("code");
        QTest::addColumn<int>("error");
        QTest::newRow("A4") << DeviceSetting::PaperSize << 9 << 0;
        QTest::newRow("Legal") << DeviceSetting::PaperSize << 5 << 0;
        QTest::newRow("no such paper") << DeviceSetting::PaperSize << 9999 << 380;
        QTest::newRow("landscape") << DeviceSetting::Orientation << 2 << 0;
        QTest::newRow("no third orientation") << DeviceSetting::Orientation << 3 << 380;
        QTest::newRow("grey") << DeviceSetting::ColorMode << 1 << 0;
        QTest::newRow("colour") << DeviceSetting::ColorMode << 2 << 0;
        QTest::newRow("three copies") << DeviceSetting::Copies << 3 << 0;
        QTest::newRow("no copies") << DeviceSetting::Copies << 0 << 380;
        QTest::newRow("beyond 16 bits") << DeviceSetting::Copies << 70000 << 6;
        QTest::newRow("below 16 bits") << DeviceSetting::PaperSize << -40000 << 6;
        QTest::newRow("one side") << DeviceSetting::Duplex << 1 << 0;
        QTest::newRow("a PDF has no back") << DeviceSetting::Duplex << 2 << 380;
        QTest::newRow("300 dpi") << DeviceSetting::PrintQuality << 300 << 0;
        QTest::newRow("draft") << DeviceSetting::PrintQuality << -1 << 0;
        QTest::newRow("no quality") << DeviceSetting::PrintQuality << 0 << 380;
        QTest::newRow("unknown bin") << DeviceSetting::PaperBin << 6 << 380;
    }
    void deviceSettingsTakeOnlyWhatThePrinterOffers() {
        QFETCH(DeviceSetting, setting);
        QFETCH(qint32, code);
        QFETCH(int, error);
        QtPrinter printer(m_printers, m_fileDialog, m_fonts);
        const std::optional<qint16> before = printer.setting(setting);
        const PrinterStatus status = printer.setSetting(setting, code);
        QCOMPARE(status.number(), error);
        QCOMPARE(printer.setting(setting), error == 0 ? std::optional<qint16>(code) : before);
    }

    // The printable area follows the paper and its orientation.
    void scaleIsThePrintableAreaInTwips() {
        QtPrinter printer(m_printers, m_fileDialog, m_fonts);
        QVERIFY(printer.setSetting(DeviceSetting::PaperSize, 9).isDone());
        const double portraitWidth = printer.ScaleWidth();
        QVERIFY2(portraitWidth > 10000 && portraitWidth <= 11906,
                 qPrintable(QString::number(portraitWidth)));
        QVERIFY(printer.ScaleHeight() > portraitWidth);
        QVERIFY(printer.setSetting(DeviceSetting::Orientation, 2).isDone());
        QVERIFY(printer.ScaleWidth() > printer.ScaleHeight());
        QCOMPARE(printer.ScaleMode(), Printer::kTwips);
        QCOMPARE(printer.setScaleMode(3).number(), int(PrinterStatus::InvalidValue));
    }

    // "Times New Roman" is measured in its metric twin: an M is 0.889 em.
    void designFaceIsMeasuredInItsMetricTwin() {
        QVERIFY(!QFontDatabase::hasFamily(QStringLiteral("Times New Roman")));
        QCOMPARE(installedFaceFor(QStringLiteral("Times New Roman"), m_fonts),
                 QStringLiteral("Liberation Serif"));
        QtPrinter printer(m_printers, m_fileDialog, m_fonts);
        printer.setFontName(QStringLiteral("Times New Roman"));
        printer.setFontSize(12);
        const double expected = 10 * 0.889 * 12 * 20;
        QVERIFY2(qAbs(printer.TextWidth(QStringLiteral("MMMMMMMMMM")) - expected) < 10,
                 qPrintable(QString::number(printer.TextWidth(QStringLiteral("MMMMMMMMMM")))));
        QCOMPARE(printer.FontName(), QStringLiteral("Times New Roman"));
    }

    // A face draws its own characters only; a symbol face gets its glyphs
    // for 0x80 to 0x9F from the private-use area.
    void mapFontDrawsOnlyItsOwnGlyphs() {
        PrinterFontResolver fonts(m_fonts);
        QVERIFY(fonts.font(QStringLiteral("DejaVu Sans"), 12, false, false).styleStrategy() &
                QFont::NoFontMerging);
        QCOMPARE(fonts.drawableText(QStringLiteral("DejaVu Sans"), QStringLiteral("\u20ac")),
                 QStringLiteral("\u20ac"));
        // Wine's Wingdings keeps 0x9E (ž) at U+F09E and has no 0x80 (€) at all.
        QCOMPARE(fonts.drawableText(QStringLiteral("Wingdings"), QStringLiteral("A\u017e\u20ac")),
                 QStringLiteral("A") + QChar(char16_t(0xF09E)) + QStringLiteral("\u20ac"));
    }

    // A4 holds the 224 entries on one page either way; on A5 the fifth column
    // crosses the right limit and the map goes on overleaf.
    void printsTheMapToPdf_data() {
        QTest::addColumn<qint32>("paper");
        QTest::addColumn<qint16>("layout");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("pages");
        QTest::newRow("A4 portrait") << 9 << qint16(0) << false << 1;
        QTest::newRow("A4 landscape") << 9 << qint16(1) << true << 1;
        QTest::newRow("A5 portrait") << 11 << qint16(0) << false << 2;
    }
    void printsTheMapToPdf() {
        QFETCH(qint32, paper);
        QFETCH(qint16, layout);
        QFETCH(bool, landscape);
        QFETCH(int, pages);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        const QString pdf = pdfPath(name);
        m_fileDialog.path = pdf;
        QtPrinter printer(m_printers, m_fileDialog, m_fonts);
        QVERIFY(printer.setSetting(DeviceSetting::PaperSize, paper).isDone());
        printMap(printer, QStringLiteral("DejaVu Sans"), layout);

        QVERIFY(m_messages.shown().isEmpty());
        // pdftotext gives the heading's double spaces as single ones.
        const QString text = pdftools::text(pdf).simplified();
        QVERIFY2(text.contains(QStringLiteral("Character Map For Font Name - DejaVu Sans")),
                 qPrintable(text.left(400)));
        QVERIFY(text.contains(QStringLiteral("Spacebar")));
        QVERIFY(text.contains(QStringLiteral("Alt+0169 \u00a9")));
        // Headed in "Times New Roman", labelled in its metric twin.
        const QStringList fonts = pdftools::fonts(pdf);
        QVERIFY2(fonts.contains(QStringLiteral("LiberationSerif")), qPrintable(fonts.join(u',')));
        const pdftools::Info info = pdftools::info(pdf);
        QCOMPARE(info.width > info.height, landscape);
        QCOMPARE(info.pages, pages);

        // The frame's top and the ruled lines run across the page; the frame's
        // sides and the column rules run down it.
        const QImage page = pdftools::render(pdf, 1, 72, m_dir.filePath(name));
        QVERIFY(!page.isNull());
        QVERIFY2(pdftools::darkLines(page, Qt::Horizontal, 0.8) >= 20, "ruled lines");
        QVERIFY2(pdftools::darkLines(page, Qt::Vertical, 0.8) >= 4, "frame and column rules");
    }

    // Qt started with the window's faces only: a family that was never
    // previewed prints in itself, and a name Qt files under another family
    // prints in the face the preview shows for it, not in that family's
    // regular face. The labels are in the metric twin of "Times New Roman".
    void mapPrintsInItsOwnFace_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("face");
        QTest::newRow("never shown")
            << QStringLiteral("DejaVu Serif") << QStringLiteral("DejaVuSerif");
        QTest::newRow("style of another family")
            << QStringLiteral("DejaVu Sans Light") << QStringLiteral("DejaVuSans-ExtraLight");
    }
    void mapPrintsInItsOwnFace() {
        QFETCH(QString, family);
        QFETCH(QString, face);
        m_fileDialog.path = pdfPath(family);
        QtPrinter printer(m_printers, m_fileDialog, m_fonts);
        printMap(printer, family, 0);
        QVERIFY(m_messages.shown().isEmpty());
        QStringList fonts = pdftools::fonts(*m_fileDialog.path);
        fonts.sort();
        QCOMPARE(fonts, (QStringList{face, QStringLiteral("LiberationSerif")}));
    }

    void cancellingTheFileDialogWritesNothing() {
        const auto files = [this] { return QDir(m_dir.path()).entryList(QDir::Files); };
        const QStringList before = files();
        m_fileDialog.path.reset();
        QtPrinter printer(m_printers, m_fileDialog, m_fonts);
        printMap(printer, QStringLiteral("DejaVu Sans"), 0);
        QVERIFY(m_messages.shown().isEmpty());
        QCOMPARE(files(), before);

        // The printer is ready for the next document.
        m_fileDialog.path = pdfPath(QStringLiteral("after-cancel"));
        printMap(printer, QStringLiteral("DejaVu Sans"), 0);
        QCOMPARE(pdftools::info(*m_fileDialog.path).pages, 1);
    }

    // A folder that is not there: the box names the file and the reason, and
    // after Ignore the rest of the printout is drawn nowhere and asks for no
    // other file, as after a cancelled dialog.
    void aDocumentThatCannotStartIsAnError() {
        m_fileDialog.path = m_dir.filePath(QStringLiteral("no-such-folder/map.pdf"));
        m_fileDialog.asked = 0;
        m_messages.setAnswer(MessageBox::Answer::Ignore);
        QtPrinter printer(m_printers, m_fileDialog, m_fonts);
        printMap(printer, QStringLiteral("DejaVu Sans"), 0);
        QCOMPARE(m_messages.shown().size(), 1);
        const QString text = m_messages.shown().first().text;
        QVERIFY2(text.startsWith(QStringLiteral("Error 75: ")), qPrintable(text));
        QVERIFY2(text.contains(*m_fileDialog.path), qPrintable(text));
        QVERIFY2(text.contains(qt_error_string(ENOENT)), qPrintable(text));
        QCOMPARE(m_fileDialog.asked, 1);
        QVERIFY(!QFileInfo::exists(*m_fileDialog.path));
    }

    void noPrinterAtAllCannotStartADocument() {
        FakePrinterCollection none;
        QtPrinter printer(none, m_fileDialog, m_fonts);
        QCOMPARE(printer.Print(QStringLiteral("x")).number(), int(PrinterStatus::PrinterError));
        QVERIFY(printer.EndDoc().isDone());
    }
};

TYPELOOM_PROGRAM_FONTS_MAIN(tst_QtPrinter)
#include "tst_qtprinter.moc"
