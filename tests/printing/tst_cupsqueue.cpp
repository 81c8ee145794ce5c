// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/globals.h"
#include "dialogdriver.h"
#include "fontbackend/fontconfiginstalledfonts.h"
#include "pdftools.h"
#include "printing/chrmapprintout.h"
#include "privatecupsd.h"
#include "support/systemservices.h"
#include "support/testapp.h"

#include <QTemporaryDir>

using namespace Typeloom;

namespace {

constexpr auto kQueue = PrivateCupsd::QueueName;

// One run of the program on the real printers collection of the private
// scheduler.
struct Run {
    TestApp app{{.families = {{QStringLiteral("DejaVu Sans"), FontType::kTrueType, false}},
                 .load = true,
                 .qtPrinter = true,
                 .real = {.installedFonts = std::make_unique<FontconfigInstalledFonts>(
                              fixtureFonts().library(), fixtureFonts().qtFonts()),
                          .printers = std::make_unique<CupsPrinterCollection>()}}};
    Printer *printer = app.app().services().printer.get();
    FakeMessageBox *messages = &app.messageBox();

    // Closes the window while app still exists, since members are destroyed after the destructor
    // body.
    ~Run() { app.form().close(); }
    frmTypeloom &form() { return app.form(); }
};

} // namespace

class tst_CupsQueue : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;
    PrivateCupsd m_cupsd;

    // The next PDF that cups-pdf writes, once it is complete.
    QString nextOutput(int before) {
        // The caller must take the count before it prints; a file already included in it would
        // leave this waiting for one more. pdf stays empty while no further output has appeared,
        // which the callers check. A file without readable pages keeps the wait going.
        QString pdf;
        PrivateCupsd::waitFor([&] {
            const QStringList outputs = m_cupsd.outputs();
            if (outputs.size() <= before)
                return false;
            pdf = outputs.last();
            return pdftools::info(pdf).pages > 0;
        });
        return pdf;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
        const QString problem = m_cupsd.start();
        // Only this exact text skips the tests; another problem fails them at the check that
        // follows.
        if (problem == QStringLiteral("the private scheduler and cups-pdf need root"))
            QSKIP(qPrintable(problem));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(m_cupsd.addQueue());
    }
    void cleanupTestCase() { m_cupsd.stop(); }

    void queuesComeBeforeThePdfPrinter() {
        QStringList names;
        for (const PrinterDescription &printer : CupsPrinterCollection().printers())
            names.append(printer.name);
        QCOMPARE(names, (QStringList{kQueue, QStringLiteral("Print to PDF")}));
    }

    void mapPrintedOnTheQueueArrivesAsPdf() {
        CupsPrinterCollection printers;
        FakePdfFileDialog fileDialog;
        FontconfigInstalledFonts fonts(fixtureFonts().library(), fixtureFonts().qtFonts());
        FakeMessageBox messages;
        frmTypeloom form;
        QtPrinter printer(printers, fileDialog, fonts);
        QVERIFY(printer.SelectPrinter(0).isDone());
        QCOMPARE(printer.DeviceName(), kQueue);

        const int before = m_cupsd.outputs().size();
        ChrMapPrintout(form, printer, messages).PrintChrMap(QStringLiteral("DejaVu Sans"), 0);
        QVERIFY(messages.shown().isEmpty());
        QCOMPARE(fileDialog.asked, 0);
        const QString pdf = nextOutput(before);
        QVERIFY2(!pdf.isEmpty(), "no PDF from the queue");
        QVERIFY(pdftools::text(pdf).simplified().contains(
            QStringLiteral("Character Map For Font Name - DejaVu Sans")));
    }

    // The choice survives a restart by the queue's name; once the queue is
    // gone, the default printer keeps the remembered paper and orientation.
    void setupIsRememberedAcrossRuns() {
        int paperCode = 0;
        {
            Run run;
            QVERIFY(run.form().mnuFiles(frmTypeloom::PrinterSetupEntry)->isEnabled());
            SetupDialogDriver driver([&](PrinterSetupDialog &dialog) {
                using D = SetupDialogDriver;
                D::choose(D::child<QComboBox>(dialog, "cboPrinter"), kQueue);
                D::child<QRadioButton>(dialog, "optLandscape")->click();
                auto *paper = D::child<QComboBox>(dialog, "cboPaperSize");
                // The item is looked up by its code and chosen by its text, so the test does not
                // depend on how the paper is worded.
                D::choose(paper, paper->itemText(paper->findData(5)));
                paperCode = paper->currentData().toInt();
                D::press(dialog, QDialogButtonBox::Ok);
            });
            run.form().mnuFiles(frmTypeloom::PrinterSetupEntry)->action()->trigger();
            QVERIFY(driver.wasShown());
            QCOMPARE(run.printer->DeviceName(), kQueue);
        }
        QCOMPARE(paperCode, 5);
        {
            // The first run has closed at the end of its block, so this one can know the printer
            // and orientation only from what was stored.
            Run run;
            QCOMPARE(run.printer->DeviceName(), kQueue);
            QCOMPARE(run.printer->setting(DeviceSetting::Orientation), qint16(2));
            const int before = m_cupsd.outputs().size();
            run.form().mnuFiles(frmTypeloom::PrintEntry)->action()->trigger();
            QVERIFY(run.messages->shown().isEmpty());
            const QString pdf = nextOutput(before);
            QVERIFY2(!pdf.isEmpty(), "no PDF from the queue");
            // The queue's paper stays upright and the map is turned on it: its
            // ruled lines run down the page.
            const QImage page = pdftools::render(pdf, 1, 72, pdf);
            QVERIFY(!page.isNull());
            QVERIFY2(pdftools::darkLines(page, Qt::Vertical, 0.8) >= 20, "printed standing");
            QVERIFY(pdftools::darkLines(page, Qt::Horizontal, 0.8) < 20);
            // No font was previewed in this run, so the heading names the preview label's own
            // font.
            QVERIFY(pdftools::text(pdf).simplified().contains(
                QStringLiteral("Character Map For Font Name - Arial")));
        }
        QVERIFY(m_cupsd.removeQueue());
        {
            Run run;
            QCOMPARE(run.printer->DeviceName(), QStringLiteral("Print to PDF"));
            QCOMPARE(run.printer->setting(DeviceSetting::Orientation), qint16(2));
            QCOMPARE(run.printer->setting(DeviceSetting::PaperSize), qint16(paperCode));
        }
        // Leaves the scheduler with its queue, as initTestCase set it up.
        QVERIFY(m_cupsd.addQueue());
    }
};

QTEST_MAIN(tst_CupsQueue)
#include "tst_cupsqueue.moc"
