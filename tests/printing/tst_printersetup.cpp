// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogdriver.h"
#include "printing/printersetupcomponent.h"
#include "storage/modsect.h"
#include "support/fakemessagebox.h"
#include "support/fakeprinters.h"

#include <QTemporaryDir>

using namespace Typeloom;

namespace {

PrinterDescription laser() {
    PrinterDescription printer;
    printer.name = QStringLiteral("Laser");
    printer.pageSizes = {QPageSize(QPageSize::A4), QPageSize(QPageSize::A5),
                         QPageSize(QPageSize::Letter)};
    printer.defaultPageSize = QPageSize(QPageSize::A4);
    printer.duplexModes = {QPrinter::DuplexNone, QPrinter::DuplexLongSide,
                           QPrinter::DuplexShortSide};
    printer.colorModes = {QPrinter::GrayScale};
    return printer;
}

PrinterDescription named(const QString &name) {
    PrinterDescription printer = laser();
    printer.name = name;
    return printer;
}

struct Recalled {
    qint32 result = 0;
    qint16 index = 0;
    qint32 paperBin = 0, paperSize = 0;
    qint16 colorMode = 0, copies = 0;
    qint32 orientation = 0, duplex = 0, printQuality = 0;
};

} // namespace

class tst_PrinterSetup : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_settings;
    QString m_exeName = QStringLiteral("Typeloom");
    FakePrinterCollection m_printers{{laser(), CupsPrinterCollection::pdfPrinter()},
                                     CupsPrinterCollection::pdfPrinterName()};
    FakeMessageBox m_messages;
    // The printer File > Print prints on.
    QString m_inUse = CupsPrinterCollection::pdfPrinterName();

    std::function<QString()> printerInUse() {
        return [this] { return m_inUse; };
    }

    Recalled recall() {
        Recalled r;
        PrinterSetupComponent setup(m_printers, m_messages, printerInUse());
        r.result = setup.RecallProgramPrinter(r.index, r.paperBin, r.paperSize, r.colorMode,
                                              r.copies, r.orientation, r.duplex, r.printQuality,
                                              m_exeName, m_settings);
        return r;
    }

    qint32 showDialog(const SetupDialogDriver::Action &action, bool *shown = nullptr) {
        SetupDialogDriver driver(action);
        const qint32 result = PrinterSetupComponent(m_printers, m_messages, printerInUse())
                                  .ShowPrinterSelectDialog(m_exeName, m_settings);
        if (shown)
            *shown = driver.wasShown();
        return result;
    }

    // The user picks Laser, landscape, A5, three copies and the long edge.
    static void chooseLaser(PrinterSetupDialog &dialog) {
        using D = SetupDialogDriver;
        D::choose(D::child<QComboBox>(dialog, "cboPrinter"), QStringLiteral("Laser"));
        D::child<QRadioButton>(dialog, "optLandscape")->click();
        D::choose(D::child<QComboBox>(dialog, "cboPaperSize"), QPageSize(QPageSize::A5).name());
        auto *copies = D::child<QSpinBox>(dialog, "spnCopies");
        copies->setFocus();
        QTest::keyClick(copies, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(copies, QStringLiteral("3"));
        D::choose(D::child<QComboBox>(dialog, "cboDuplex"),
                  PrinterSetupDialog::tr("Both sides, long edge"));
        D::press(dialog, QDialogButtonBox::Ok);
    }

private Q_SLOTS:
    void init() {
        QVERIFY(m_dir.isValid());
        m_settings = m_dir.filePath(QStringLiteral("Settings.ini"));
        QFile::remove(m_settings);
        m_printers.setPrinters({laser(), CupsPrinterCollection::pdfPrinter()});
        m_messages.clear();
        m_inUse = CupsPrinterCollection::pdfPrinterName();
    }

    void nothingRememberedRecallsNothing() {
        const Recalled r = recall();
        QVERIFY(r.result <= -1);
        QCOMPARE(r.index, qint16(0));
        QCOMPARE(r.paperSize, 0);
    }

    void confirmedChoiceIsRememberedByName() {
        QCOMPARE(showDialog(chooseLaser), 1);
        QVERIFY(m_messages.shown().isEmpty());
        QCOMPARE(modSect::ReadIniValue(QStringLiteral("Typeloom Printer"),
                                       QStringLiteral("Printer"), QString(), m_settings),
                 QStringLiteral("Laser"));
        Recalled r = recall();
        QVERIFY(r.result > -1);
        QCOMPARE(r.index, qint16(0));
        QCOMPARE(r.orientation, 2);
        QCOMPARE(r.paperSize, 11);
        QCOMPARE(r.copies, qint16(3));
        QCOMPARE(r.colorMode, qint16(1));
        QCOMPARE(r.duplex, 2);

        // A queue added in front shifts the index, not the choice.
        m_printers.setPrinters(
            {named(QStringLiteral("Inkjet")), laser(), CupsPrinterCollection::pdfPrinter()});
        QCOMPARE(recall().index, qint16(1));
        // A printer that is gone points past the end; its settings still come back.
        m_printers.setPrinters({CupsPrinterCollection::pdfPrinter()});
        r = recall();
        QVERIFY(r.result > -1);
        QCOMPARE(r.index, qint16(1));
        QCOMPARE(r.orientation, 2);
    }

    // A choice that cannot be saved is not confirmed, so nothing is applied,
    // and the user learns which file failed and why.
    void choiceThatCannotBeSavedIsReported() {
        QVERIFY(QDir().mkdir(m_settings));
        const auto removeFolder = qScopeGuard([this] { QDir().rmdir(m_settings); });
        QCOMPARE(showDialog(chooseLaser), 0);
        QCOMPARE(m_messages.shown().size(), 1);
        const FakeMessageBox::Shown &box = m_messages.shown().first();
        QVERIFY2(box.text.startsWith(QStringLiteral("The printer choice could not be saved in \"") +
                                     m_settings + QStringLiteral("\": ")),
                 qPrintable(box.text));
        // The reason follows the file.
        QVERIFY2(!box.text.endsWith(QStringLiteral("\": .")), qPrintable(box.text));
        QCOMPARE(box.title, QStringLiteral("Typeloom Error"));
        QCOMPARE(box.icon, Typeloom::MessageBox::Icon::Warning);
        QVERIFY(recall().result <= -1);
    }

    void dialogOffersTheRememberedChoice() {
        QCOMPARE(showDialog(chooseLaser), 1);
        QString printer, paper;
        bool landscape = false;
        showDialog([&](PrinterSetupDialog &dialog) {
            printer = SetupDialogDriver::child<QComboBox>(dialog, "cboPrinter")->currentText();
            paper = SetupDialogDriver::child<QComboBox>(dialog, "cboPaperSize")->currentText();
            landscape = SetupDialogDriver::child<QRadioButton>(dialog, "optLandscape")->isChecked();
            SetupDialogDriver::press(dialog, QDialogButtonBox::Cancel);
        });
        QCOMPARE(printer, QStringLiteral("Laser"));
        QCOMPARE(paper, QPageSize(QPageSize::A5).name());
        QVERIFY(landscape);
    }

    // A remembered printer that is gone was not made current: the dialog
    // shows the printer in use, with the remembered settings, not the first
    // of the list.
    void goneChoiceShowsThePrinterInUse() {
        QCOMPARE(showDialog(chooseLaser), 1);
        m_printers.setPrinters({named(QStringLiteral("Inkjet")), named(QStringLiteral("Plotter")),
                                CupsPrinterCollection::pdfPrinter()});
        m_inUse = QStringLiteral("Plotter");
        QString printer;
        bool landscape = false;
        showDialog([&](PrinterSetupDialog &dialog) {
            printer = SetupDialogDriver::child<QComboBox>(dialog, "cboPrinter")->currentText();
            landscape = SetupDialogDriver::child<QRadioButton>(dialog, "optLandscape")->isChecked();
            SetupDialogDriver::press(dialog, QDialogButtonBox::Cancel);
        });
        QCOMPARE(printer, QStringLiteral("Plotter"));
        QVERIFY(landscape);
    }

    void cancelRemembersNothing() {
        bool shown = false;
        QCOMPARE(showDialog(
                     [](PrinterSetupDialog &dialog) {
                         SetupDialogDriver::child<QRadioButton>(dialog, "optLandscape")->click();
                         QTest::keyClick(&dialog, Qt::Key_Escape);
                     },
                     &shown),
                 0);
        QVERIFY(shown);
        QVERIFY(!QFile::exists(m_settings));
        QVERIFY(recall().result <= -1);
    }

    // Two-sided printing is offered only by a printer that has it; the
    // default printer is the first choice.
    void duplexOnlyWhereThePrinterOffersIt() {
        bool pdfDuplex = true, laserDuplex = false;
        QString first;
        showDialog([&](PrinterSetupDialog &dialog) {
            first = SetupDialogDriver::child<QComboBox>(dialog, "cboPrinter")->currentText();
            pdfDuplex = SetupDialogDriver::child<QComboBox>(dialog, "cboDuplex")->isEnabled();
            SetupDialogDriver::choose(SetupDialogDriver::child<QComboBox>(dialog, "cboPrinter"),
                                      QStringLiteral("Laser"));
            laserDuplex = SetupDialogDriver::child<QComboBox>(dialog, "cboDuplex")->isEnabled();
            SetupDialogDriver::press(dialog, QDialogButtonBox::Ok);
        });
        QCOMPARE(first, QStringLiteral("Print to PDF"));
        QVERIFY(!pdfDuplex);
        QVERIFY(laserDuplex);
    }

    void noPrinterLeavesOnlyCancel() {
        m_printers.setPrinters({});
        bool okEnabled = true;
        QCOMPARE(showDialog([&](PrinterSetupDialog &dialog) {
                     okEnabled = SetupDialogDriver::child<QDialogButtonBox>(dialog, "buttons")
                                     ->button(QDialogButtonBox::Ok)
                                     ->isEnabled();
                     SetupDialogDriver::press(dialog, QDialogButtonBox::Cancel);
                 }),
                 0);
        QVERIFY(!okEnabled);
    }
};

QTEST_MAIN(tst_PrinterSetup)
#include "tst_printersetup.moc"
