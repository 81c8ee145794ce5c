// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/clsprintersetup.h"
#include "components/componentfactory.h"
#include "dialogdriver.h"
#include "support/testapp.h"

#include <QTemporaryDir>

using namespace Typeloom;

namespace {

constexpr auto kHeading = "Character Map For Font Name  -  ";

QList<FontFamilyRecord> dejaVuSansOnly() {
    return {{QStringLiteral("DejaVu Sans"), FontType::kTrueType, false}};
}

// The program started on a recording printer.
struct RecordedRun {
    TestApp app{{.families = dejaVuSansOnly(), .load = true}};
    RecordingPrinter *printer = &app.printer();

    frmTypeloom &form() { return app.form(); }
    // The orientation the last printout set, and the font it was headed with.
    QString lastHeading() const {
        // filter() keeps the calls that contain the heading text, so the result is the complete
        // recorded call, or an empty string if no heading was printed.
        const QStringList headings = printer->calls.filter(kHeading);
        return headings.isEmpty() ? QString() : headings.last();
    }
};

// The program started with the real printer object over a given collection,
// the first printer being the default.
struct Run {
    TestApp app;
    Printer *printer = app.app().services().printer.get();

    explicit Run(QList<PrinterDescription> printers)
        : app({.families = dejaVuSansOnly(),
               .load = true,
               .printers = std::move(printers),
               .qtPrinter = true}) {}
    frmTypeloom &form() { return app.form(); }
};

} // namespace

class tst_PrintCommands : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
    }
    void init() { ComponentFactory::instance().reset(); }

    // "&Print" follows the printer's orientation; "Print Map" prints in
    // portrait and leaves the printer so.
    void printFollowsThePrintersOrientation() {
        RecordedRun run;
        QVERIFY(run.form().mnuFiles(frmTypeloom::PrintEntry)->isEnabled());
        // isEnabledTo() leaves out the state of the map view itself, so the button is tested on
        // its own even while that view is not in use.
        QVERIFY(run.form()
                    .cmdOKC(frmTypeloom::PrintMapButton)
                    ->isEnabledTo(run.form().fraA(frmTypeloom::MapView)));
        QVERIFY(run.printer->setSetting(DeviceSetting::Orientation, 2).isDone());
        // Drops the call made by setSetting, so that the first call belongs to the printout.
        run.printer->calls.clear();

        run.form().mnuFiles(frmTypeloom::PrintEntry)->action()->trigger();
        QCOMPARE(run.printer->calls.first(), QStringLiteral("Orientation 2"));
        // Before any preview, the preview label's own "Arial".
        QVERIFY2(run.lastHeading().contains(kHeading + QStringLiteral("Arial'")),
                 qPrintable(run.lastHeading()));

        // The map view of a previewed font.
        run.form().fntLst->setListIndex(0);
        run.form().cmdOKC(frmTypeloom::ViewCharsButton)->click();
        // isHidden() reads the view's own flag and does not need the window to be on screen.
        QVERIFY(!run.form().fraA(frmTypeloom::MapView)->isHidden());
        run.printer->calls.clear();
        run.form().cmdOKC(frmTypeloom::PrintMapButton)->click();
        QCOMPARE(run.printer->calls.first(), QStringLiteral("Orientation 1"));
        run.printer->calls.clear();
        // The same command now gives 1: the button's printout has left the printer in portrait,
        // although 2 was set at the start.
        run.form().mnuFiles(frmTypeloom::PrintEntry)->action()->trigger();
        QCOMPARE(run.printer->calls.first(), QStringLiteral("Orientation 1"));
    }

    // Only the family reaches the printout; the map list is left empty.
    void printTakesOnlyThePreviewedFamily() {
        RecordedRun run;
        QFont preview(QStringLiteral("DejaVu Sans"));
        // Bold and italic are set so that the checks below can tell a copied family from a copied
        // font.
        preview.setBold(true);
        preview.setItalic(true);
        run.form().lblS->setFont(preview);
        run.form().lstChrs->addItems({QStringLiteral("A"), QStringLiteral("B")});

        run.form().mnuFiles(frmTypeloom::PrintEntry)->action()->trigger();
        // The quote mark closes the printed text, so a longer family name beginning with "DejaVu
        // Sans" does not match.
        QVERIFY(run.lastHeading().contains(kHeading + QStringLiteral("DejaVu Sans'")));
        const QFont map = run.form().lstChrs->font();
        QCOMPARE(map.family(), QStringLiteral("DejaVu Sans"));
        QVERIFY(!map.bold());
        QVERIFY(!map.italic());
        QCOMPARE(run.form().lstChrs->listCount(), 0);
    }

    void noPrintersDisablesBothPrintCommands() {
        Run run({});
        QVERIFY(!run.form().WasPrinterAvailable());
        QVERIFY(!run.form().mnuFiles(frmTypeloom::PrintEntry)->isEnabled());
        QVERIFY(!run.form()
                     .cmdOKC(frmTypeloom::PrintMapButton)
                     ->isEnabledTo(run.form().fraA(frmTypeloom::MapView)));

        // "Printer Setup..." still opens the printer choice.
        SetupDialogDriver driver([](PrinterSetupDialog &dialog) {
            SetupDialogDriver::press(dialog, QDialogButtonBox::Cancel);
        });
        // The setup entry stays enabled without a printer, and wasShown() proves that the dialog
        // came up; Cancel closes it.
        QVERIFY(run.form().mnuFiles(frmTypeloom::PrinterSetupEntry)->isEnabled());
        run.form().mnuFiles(frmTypeloom::PrinterSetupEntry)->action()->trigger();
        QVERIFY(driver.wasShown());
    }

    // Chooses landscape in Printer Setup, as a user does; true once the
    // dialog was shown and taken with OK.
    static bool chooseLandscape(Run &run) {
        SetupDialogDriver driver([](PrinterSetupDialog &dialog) {
            SetupDialogDriver::child<QRadioButton>(dialog, "optLandscape")->click();
            SetupDialogDriver::press(dialog, QDialogButtonBox::Ok);
        });
        run.form().mnuFiles(frmTypeloom::PrinterSetupEntry)->action()->trigger();
        return driver.wasShown();
    }

    // Without the component, the remembered choice is not put back and
    // "Printer Setup..." shows nothing.
    void noComponentKeepsTheDefaultPrinter() {
        const QList<PrinterDescription> printers{CupsPrinterCollection::pdfPrinter()};
        {
            Run first(printers);
            QVERIFY(chooseLandscape(first));
            QCOMPARE(first.printer->setting(DeviceSetting::Orientation), qint16(2));
        }
        {
            Run remembered(printers);
            QCOMPARE(remembered.printer->setting(DeviceSetting::Orientation), qint16(2));
        }
        ComponentFactory::instance().setInstalled(clsPrinterSetup::kComponentId, false);
        Run run(printers);
        QCOMPARE(run.printer->setting(DeviceSetting::Orientation), qint16(1));
        SetupDialogDriver driver([](PrinterSetupDialog &dialog) { dialog.reject(); });
        run.form().mnuFiles(frmTypeloom::PrinterSetupEntry)->action()->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!driver.wasShown());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Start-up shows the window without asking the print server; the
    // remembered printer is put back before the first use of any kind.
    void printServerWaitsForFirstUse_data() {
        QTest::addColumn<QString>("use");
        QTest::newRow("read") << QStringLiteral("read");
        QTest::newRow("print") << QStringLiteral("print");
        QTest::newRow("printer setup") << QStringLiteral("setup");
    }
    void printServerWaitsForFirstUse() {
        QFETCH(QString, use);
        const QList<PrinterDescription> printers{CupsPrinterCollection::pdfPrinter()};
        {
            Run first(printers);
            QVERIFY(chooseLandscape(first));
        }
        Run run(printers);
        run.form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&run.form()));
        QVERIFY(run.form().mnuFiles(frmTypeloom::PrintEntry)->isEnabled());
        QCOMPARE(run.app.printers().asked, 0);

        if (use == QStringLiteral("read")) {
            QCOMPARE(run.printer->setting(DeviceSetting::Orientation), qint16(2));
        } else if (use == QStringLiteral("print")) {
            // "&Print" follows the printer's orientation, landscape only if
            // the remembered one was put back first.
            run.app.pdfFileDialog().path = m_home.filePath(QStringLiteral("map.pdf"));
            run.form().mnuFiles(frmTypeloom::PrintEntry)->action()->trigger();
            QCOMPARE(run.app.pdfFileDialog().asked, 1);
        } else {
            SetupDialogDriver driver([](PrinterSetupDialog &dialog) {
                SetupDialogDriver::press(dialog, QDialogButtonBox::Cancel);
            });
            run.form().mnuFiles(frmTypeloom::PrinterSetupEntry)->action()->trigger();
            QVERIFY(driver.wasShown());
        }
        QVERIFY(run.app.printers().asked > 0);
        QCOMPARE(run.printer->setting(DeviceSetting::Orientation), qint16(2));
    }

    void exitClosesTheWindow() {
        RecordedRun run;
        run.form().show();
        // The window must really be on screen first; otherwise the check that it is not visible
        // would hold without the exit command.
        QVERIFY(QTest::qWaitForWindowExposed(&run.form()));
        bool unloaded = false;
        connect(&run.form(), &frmTypeloom::unloaded, this, [&unloaded] { unloaded = true; });
        run.form().mnuFiles(frmTypeloom::ExitEntry)->action()->trigger();
        QVERIFY(unloaded);
        QVERIFY(!run.form().isVisible());
    }
};

QTEST_MAIN(tst_PrintCommands)
#include "tst_printcommands.moc"
