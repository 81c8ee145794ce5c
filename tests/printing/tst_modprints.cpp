// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/clsprintersetup.h"
#include "components/componentfactory.h"
#include "core/globals.h"
#include "printing/deferredprinter.h"
#include "printing/modprints.h"
#include "support/fakeprinters.h"
#include "support/recordingprinter.h"

#include <QTest>

using namespace Typeloom;

namespace {

// What the component remembers and what the user answers in its dialog.
struct Memory {
    qint32 result = -1;
    qint16 index = 0;
    qint32 paperBin = 7, paperSize = 9;
    qint16 colorMode = 2, copies = 1;
    qint32 orientation = 2, duplex = 0, printQuality = 300;
    qint32 dialogAnswer = 0;
    int dialogs = 0;
    int recalls = 0;
    QString exeName, settingsFile;
};

class FakePrinterSetup : public clsPrinterSetup {
public:
    explicit FakePrinterSetup(Memory &memory)
        : m_memory(memory) {}
    qint32 ShowPrinterSelectDialog(QString &exeName, QString &settingsFile) override {
        ++m_memory.dialogs;
        m_memory.exeName = exeName;
        m_memory.settingsFile = settingsFile;
        return m_memory.dialogAnswer;
    }
    qint32 RecallProgramPrinter(qint16 &printerIndex, qint32 &paperBin, qint32 &paperSize,
                                qint16 &colorMode, qint16 &copies, qint32 &orientation,
                                qint32 &duplex, qint32 &printQuality, QString &,
                                QString &) override {
        ++m_memory.recalls;
        if (m_memory.result > -1) {
            printerIndex = m_memory.index;
            paperBin = m_memory.paperBin;
            paperSize = m_memory.paperSize;
            colorMode = m_memory.colorMode;
            copies = m_memory.copies;
            orientation = m_memory.orientation;
            duplex = m_memory.duplex;
            printQuality = m_memory.printQuality;
        }
        return m_memory.result;
    }

private:
    Memory &m_memory;
};

constexpr auto kComponent = clsPrinterSetup::kComponentId;

} // namespace

class tst_modPrints : public QObject {
    Q_OBJECT

private:
    Memory m_memory;

private Q_SLOTS:
    void init() {
        // Assigning keeps the same object, so references to it stay valid, and takes the result
        // back to -1.
        m_memory = Memory();
        // The factory outlives a single test, and one test marks the component as not installed.
        // The reset comes first so that the creator set next is kept.
        ComponentFactory::instance().reset();
        ComponentFactory::instance().setCreator(
            kComponent, [this] { return std::make_unique<FakePrinterSetup>(m_memory); });
        globals::sExeName = QStringLiteral("Typeloom");
        globals::sSettingsFile = QStringLiteral("/nowhere/Settings.ini");
    }
    void cleanupTestCase() { ComponentFactory::instance().reset(); }

    void anyPrinterIsAvailable() {
        QVERIFY(!modPrints::IsPrinterAvailable(FakePrinterCollection()));
        // The PDF printer alone is enough.
        QVERIFY(modPrints::IsPrinterAvailable(FakePrinterCollection::pdfOnly()));
    }

    void remembersPrinterIsApplied_data() {
        QTest::addColumn<qint16>("index");
        QTest::addColumn<qint32>("duplex");
        QTest::addColumn<qint32>("paperSize");
        QTest::addColumn<QStringList>("calls");
        const QStringList settings{
            QStringLiteral("PaperBin 7"),    QStringLiteral("PaperSize 9"),
            QStringLiteral("ColorMode 2"),   QStringLiteral("Copies 1"),
            QStringLiteral("Orientation 2"), QStringLiteral("PrintQuality 300")};
        QTest::newRow("in order") << qint16(1) << 0 << 9
                                  << QStringList{QStringLiteral("Select 1")} + settings;
        QTest::newRow("duplex when above 0") << qint16(1) << 3 << 9
                                             << QStringList{QStringLiteral("Select 1")} + settings +
                                                    QStringList{QStringLiteral("Duplex 3")};
        // A printer that is gone leaves the current one, which takes the settings.
        QTest::newRow("printer gone") << qint16(2) << 0 << 9 << settings;
        QStringList withoutPaper = settings;
        withoutPaper.removeAt(1);
        QTest::newRow("too big for 16 bits")
            << qint16(0) << 0 << 40000 << QStringList{QStringLiteral("Select 0")} + withoutPaper;
    }
    void remembersPrinterIsApplied() {
        QFETCH(qint16, index);
        QFETCH(qint32, duplex);
        QFETCH(qint32, paperSize);
        QFETCH(QStringList, calls);
        m_memory.result = index;
        m_memory.index = index;
        m_memory.duplex = duplex;
        m_memory.paperSize = paperSize;
        RecordingPrinter printer(11000, 15000);
        printer.printerCount = 2;
        modPrints::ApplyProgramPrinter(printer);
        QCOMPARE(printer.calls, calls);

        // Put back on a printer made at its first use, the same choice
        // reaches it before that use, and the component is asked only then.
        m_memory.recalls = 0;
        RecordingPrinter *made = nullptr;
        DeferredPrinter deferred([&made] {
            auto recording = std::make_unique<RecordingPrinter>(11000, 15000);
            recording->printerCount = 2;
            made = recording.get();
            return recording;
        });
        deferred.whenFirstUsed(modPrints::ApplyProgramPrinter);
        QVERIFY(!deferred.isMade());
        QCOMPARE(m_memory.recalls, 0);
        QCOMPARE(deferred.DeviceName(), QStringLiteral("Recorder"));
        QVERIFY(made);
        QCOMPARE(made->calls, calls);
        QCOMPARE(m_memory.recalls, 1);
        // Once made, a step runs at once, and the first ones never again.
        deferred.whenFirstUsed([](Printer &p) { (void)p.setScaleMode(1); });
        (void)deferred.ScaleWidth();
        QCOMPARE(made->calls, calls + QStringList{QStringLiteral("ScaleMode 1")});
        QCOMPARE(m_memory.recalls, 1);
    }

    void nothingRememberedOrNoComponentChangesNothing() {
        RecordingPrinter printer(11000, 15000);
        modPrints::ApplyProgramPrinter(printer);
        QVERIFY(printer.calls.isEmpty());

        // Something is remembered now, so the absence of calls is down to the missing component.
        m_memory.result = 0;
        ComponentFactory::instance().setInstalled(kComponent, false);
        modPrints::ApplyProgramPrinter(printer);
        QVERIFY(!modPrints::ShowPrinterSetup(printer));
        QVERIFY(printer.calls.isEmpty());
        QCOMPARE(m_memory.dialogs, 0);
    }

    void confirmedSetupAppliesTheChoice_data() {
        QTest::addColumn<qint32>("answer");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("cancel") << 0 << false;
        QTest::newRow("ok") << 1 << true;
        QTest::newRow("any nonzero") << -1 << true;
    }
    void confirmedSetupAppliesTheChoice() {
        QFETCH(qint32, answer);
        QFETCH(bool, confirmed);
        m_memory.dialogAnswer = answer;
        // The recall would succeed in both cases, so on cancel the missing "Orientation 2" is due
        // to the answer.
        m_memory.result = 0;
        RecordingPrinter printer(11000, 15000);
        QCOMPARE(modPrints::ShowPrinterSetup(printer), confirmed);
        QCOMPARE(m_memory.dialogs, 1);
        QCOMPARE(m_memory.exeName, QStringLiteral("Typeloom"));
        QCOMPARE(m_memory.settingsFile, QStringLiteral("/nowhere/Settings.ini"));
        QCOMPARE(printer.calls.contains(QStringLiteral("Orientation 2")), confirmed);
    }
};

QTEST_MAIN(tst_modPrints)
#include "tst_modprints.moc"
