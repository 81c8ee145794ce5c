// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/lifecycle.h"
#include "components/clscompany.h"
#include "components/componentfactory.h"
#include "core/globals.h"
#include "core/versionnumber.h"
#include "storage/modsect.h"
#include "storage/testfiles.h"
#include "support/testapp.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace Typeloom;

namespace {
constexpr int kTT = FontType::kTrueType;

// One start of the program: the app after Load, over made-up families that
// the fake font check lets the preview take.
struct Run {
    // Owns the running program. form() goes through this pointer, so it must not be called after a
    // reset.
    std::unique_ptr<TestApp> app;
    frmTypeloom &form() { return app->form(); }
};

Run start() {
    return {std::make_unique<TestApp>(
        TestApp::Options{.families = {{"Alpha", kTT, false}, {"Beta", kTT, false}}, .load = true})};
}

// A missing key or file reads as "none", which cannot be mistaken for a stored size.
QString storedSize(const QString &key) {
    return modSect::ReadIniValue(QStringLiteral("Settings"), key, QStringLiteral("none"),
                                 globals::sSettingsFile);
}

QString favoritesFilePath() {
    return globals::sStoragePath + QStringLiteral("/Lists/favorites.lst");
}

// WA_SetCursor is set only on a widget given a cursor of its own. Without that check a label could
// pass by showing a cursor inherited from its container.
bool everyJumpLabelPoints(const frmTypeloom &form) {
    for (int i = 0; i < 36; ++i)
        if (!form.lblF(i)->testAttribute(Qt::WA_SetCursor) ||
            form.lblF(i)->cursor().shape() != Qt::PointingHandCursor)
            return false;
    return true;
}

// Stricter than the negation of everyJumpLabelPoints: a single label that kept its cursor fails
// both.
bool noJumpLabelHasACursor(const frmTypeloom &form) {
    for (int i = 0; i < 36; ++i)
        if (form.lblF(i)->testAttribute(Qt::WA_SetCursor))
            return false;
    return true;
}

// QSettings objects on the same file within one process share their data, so this sees the
// program's writes without waiting for a sync. The copy can be compared after the settings object
// is gone.
QVariantMap registryValues() {
    QSettings registry(QSettings::NativeFormat, QSettings::UserScope,
                       QStringLiteral("Corvane Software"), QStringLiteral("Typeloom"));
    QVariantMap values;
    for (const QString &key : registry.allKeys())
        values.insert(key, registry.value(key));
    return values;
}

// What a start leaves for the user to see and for the next steps to use.
QVariantMap stateAfterLoad(Run &run) {
    frmTypeloom &f = run.form();
    // One map lets a single comparison cover two starts. The company goes in as a bool, since
    // pointers would differ between runs. "Print Map" is asked relative to fraA(1): that frame is
    // itself disabled at first, so a plain isEnabled() would be false whatever the button's own
    // state.
    return {
        {"vscVS", f.vscVS->value()},
        {"hscF", f.hscF->value()},
        {"favourites", f.List1->items()},
        {"fonts", f.fntLst->items()},
        {"TrueType chosen", f.optSymF(0)->value()},
        {"heading", f.lblDum(2)->caption().value_or(QString())},
        {"exit caption", f.cmdOKC(0)->caption().value_or(QString())},
        {"printer", f.WasPrinterAvailable()},
        {"Print Map", f.cmdOKC(4)->isEnabledTo(f.fraA(1))},
        {"Print", f.mnuFiles(0)->isEnabled()},
        {"Printer Setup", f.mnuFiles(1)->isEnabled()},
        {"storage", globals::sStoragePath},
        {"settings file", globals::sSettingsFile},
        {"registry", registryValues()},
        {"jump cursors", everyJumpLabelPoints(f)},
        {"company", bool(f.oCompany)},
        {"enumerations", run.app->catalogue().enumerationCount()},
        {"messages", run.app->messageBox().shown().size()},
    };
}

// What the program asked the company to check.
struct VersionCheck {
    QString program;
    // In the packed form of packedVersionNumber, where 3.8.0 is 300080000. It stays 0 if the check
    // never ran.
    qint32 version = 0;
};

// Stands in for the maker's company object: reports a newer version from
// inside its check, as the real one may.
class FakeCompany : public clsCompany {
public:
    // Keeps only a reference, so the VersionCheck must outlive the company. The test reads it
    // after the company is gone.
    explicit FakeCompany(VersionCheck &check)
        : m_check(check) {}

    QString CompanyWebAddress() const override { return {}; }
    QString AuthorAddress() const override { return {}; }
    QString SupportAddress() const override { return {}; }
    bool LoadInformation(const QString &, const QString &, bool) override { return true; }
    QIcon SimilarIcon() const override { return {}; }
    QString SimilarWebAddress() const override { return {}; }
    QString SimilarToolTip() const override { return {}; }
    bool CheckVersion(const QString &program, qint32 version) override {
        m_check.program = program;
        m_check.version = version;
        Q_EMIT UpdateVersionAvailable(300090000);
        return true;
    }

private:
    VersionCheck &m_check;
};
} // namespace

class TestLifecycle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void firstAndSecondRunAgree();
    void sizesFavouritesAndPlaceSurvive();
    void secondCopyKeepsFirstCopysChanges();
    void startRemovesWhatAKilledSaveLeft();
    void unusableSettings_data();
    void unusableSettings();
    void everyWayOfClosingSavesOnce_data();
    void everyWayOfClosingSavesOnce();
    void failuresAreToldOnceAtTheEnd_data();
    void failuresAreToldOnceAtTheEnd();
    void companyChecksForNewerVersion();
    void versionNumber_data();
    void versionNumber();

private:
    // Set only while a test runs: made in init, and deleted with its files in cleanup, so no test
    // sees another's storage.
    std::unique_ptr<QTemporaryDir> m_dataHome;
};

// Runs before each data row too. Setting the variable again also undoes the blocked path that
// failuresStaySilent puts there. The registry needs clearing because its folder is shared by the
// whole test process.
void TestLifecycle::init() {
    m_dataHome = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", m_dataHome->path().toLocal8Bit());
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Corvane Software"),
              QStringLiteral("Typeloom"))
        .clear();
}

// The reset matters beyond tidiness: companyChecksForNewerVersion installs a creator that captures
// one of its local variables, which must not be called once that test has returned.
void TestLifecycle::cleanup() {
    ComponentFactory::instance().reset();
    m_dataHome.reset();
}

// The first start finds no settings file, the second reads what the first wrote on closing. Both
// must give the same snapshot, so saving defaults and loading them again changes nothing.
void TestLifecycle::firstAndSecondRunAgree() {
    Run first = start();
    const QVariantMap firstState = stateAfterLoad(first);
    QCOMPARE(firstState.value("vscVS"), 14);
    QCOMPARE(firstState.value("hscF"), 8);
    QCOMPARE(firstState.value("favourites").toStringList(), QStringList());
    QCOMPARE(firstState.value("fonts").toStringList(), QStringList({"Alpha", "Beta"}));
    QCOMPARE(firstState.value("TrueType chosen"), true);
    QCOMPARE(firstState.value("heading"), QStringLiteral("Font begins with:"));
    QCOMPARE(firstState.value("exit caption"), QStringLiteral("&Exit"));
    // "Print to PDF" is a printer.
    QCOMPARE(firstState.value("printer"), true);
    QCOMPARE(firstState.value("Print Map"), true);
    QCOMPARE(firstState.value("Print"), true);
    QCOMPARE(firstState.value("Printer Setup"), true);
    QCOMPARE(firstState.value("storage"),
             m_dataHome->filePath(QStringLiteral("Corvane Software/Typeloom")));
    QCOMPARE(firstState.value("registry").toMap().size(), 3);
    QCOMPARE(firstState.value("jump cursors"), true);
    QCOMPARE(firstState.value("company"), false);
    // Start-up lists the fonts once, for the chosen category, and no more.
    QCOMPARE(firstState.value("enumerations"), 1);
    QCOMPARE(firstState.value("messages"), 0);
    // Starting creates the Lists folder but no settings file. That file appears on closing, so its
    // absence here shows that the sizes read below came from the close.
    QVERIFY(QFileInfo(globals::sStoragePath + QStringLiteral("/Lists")).isDir());
    QVERIFY(!QFileInfo::exists(globals::sSettingsFile));

    first.form().close();
    QCOMPARE(storedSize(QStringLiteral("vscVS")), QStringLiteral("14"));
    QCOMPARE(storedSize(QStringLiteral("hscF")), QStringLiteral("8"));
    // An empty favourites list is saved as one bare line end, not as an empty file, and the second
    // start must still read it as no favourites.
    QCOMPARE(testFiles::readBytes(favoritesFilePath()), QByteArray("\r\n"));
    QVERIFY(noJumpLabelHasACursor(first.form()));
    QVERIFY(!first.form().oPosition);
    // Destroys the first program before the second starts, so the two do not run side by side
    // here.
    first.app.reset();

    Run second = start();
    QCOMPARE(stateAfterLoad(second), firstState);
}

void TestLifecycle::sizesFavouritesAndPlaceSurvive() {
    {
        // The inner block ends the first program before the second one loads.
        Run first = start();
        first.form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&first.form()));
        QVERIFY(first.form().vscVS->setValueChecked(20));
        QVERIFY(first.form().hscF->setValueChecked(12));
        first.form().List1->addItem(QStringLiteral("Beta"));
        first.form().resize(700, 520);
        // The window system may apply a resize later, so the size is polled. Closing sooner could
        // store the old size.
        QTRY_COMPARE(first.form().size(), QSize(700, 520));
        first.form().close();
    }
    Run second = start();
    QCOMPARE(second.form().vscVS->value(), 20);
    QCOMPARE(second.form().hscF->value(), 12);
    QCOMPARE(second.form().List1->items(), QStringList{"Beta"});
    // The second window was never shown, so its size must have been restored during the load.
    QCOMPARE(second.form().size(), QSize(700, 520));
}

// A copy killed during its exit save can leave QSaveFile's temporary beside
// the favourites or the settings; the next start removes those, and only
// those.
void TestLifecycle::startRemovesWhatAKilledSaveLeft() {
    QStringList left;
    QStringList kept;
    {
        Run first = start();
        first.form().List1->addItem(QStringLiteral("Beta"));
        QVERIFY(first.form().vscVS->setValueChecked(20));
        first.form().close();
        left = {favoritesFilePath() + QStringLiteral(".AbCdEf"),
                globals::sSettingsFile + QStringLiteral(".ZyXwVu")};
        kept = {favoritesFilePath() + QStringLiteral(".backup1"),
                globals::sSettingsFile + QStringLiteral(".1a2b3c")};
    }
    const QStringList all = left + kept;
    for (const QString &path : all)
        QVERIFY(testFiles::writeBytes(path, "half"));

    Run second = start();
    for (const QString &path : std::as_const(left))
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    for (const QString &path : std::as_const(kept))
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QCOMPARE(second.form().List1->items(), QStringList{"Beta"});
    QCOMPARE(second.form().vscVS->value(), 20);
}

// Two copies of the program run at once on the same storage folder. Each
// closes saving only what it changed, so the one closing last does not undo
// the other's favourites or sizes.
void TestLifecycle::secondCopyKeepsFirstCopysChanges() {
    Run first = start();
    // Must start before the first copy changes anything: this copy then holds an empty list and
    // size 14, the stale values that its close must not write over the newer ones.
    Run second = start();
    first.form().List1->addItem(QStringLiteral("Alpha"));
    QVERIFY(first.form().vscVS->setValueChecked(30));
    first.form().close();
    QVERIFY(second.form().hscF->setValueChecked(12));
    second.form().close();

    // Alpha and 30 come from the first copy and 12 from the second. Had the second written all it
    // held, the file would lack Alpha and vscVS would be back at 14.
    QCOMPARE(testFiles::readBytes(favoritesFilePath()), QByteArray("Alpha\r\n"));
    QCOMPARE(storedSize(QStringLiteral("vscVS")), QStringLiteral("30"));
    QCOMPARE(storedSize(QStringLiteral("hscF")), QStringLiteral("12"));
    QCOMPARE(first.app->app().lifecycle().saveFailures(), QStringList());
    QCOMPARE(second.app->app().lifecycle().saveFailures(), QStringList());
}

// The last two columns are the sizes expected after loading. A value out of range gives the
// default and is not moved to the nearest limit: 100 and 81 both become 14, not 80. The limits
// themselves are accepted.
void TestLifecycle::unusableSettings_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("vscVS");
    QTest::addColumn<int>("hscF");
    QTest::newRow("out of range and not a number")
        << QByteArray("[Settings]\r\nvscVS=100\r\nhscF=abc\r\n") << 14 << 8;
    QTest::newRow("edges of the ranges")
        << QByteArray("[Settings]\r\nvscVS=2\r\nhscF=80\r\n") << 2 << 80;
    QTest::newRow("just outside the ranges")
        << QByteArray("[Settings]\r\nvscVS=81\r\nhscF=7\r\n") << 14 << 8;
    QTest::newRow("keys in another section") << QByteArray("[Sizes]\r\nvscVS=30\r\n") << 14 << 8;
    // Spaces around "=" and quotes around the value are dropped, and &H10 is read as hexadecimal,
    // giving 16.
    QTest::newRow("hand-edited quotes and &H number")
        << QByteArray("[Settings]\r\nvscVS = \"20\"\r\nhscF=&H10\r\n") << 20 << 16;
    // The length is passed because the data holds a zero byte, where a plain literal would end.
    // Section and key names match in any case, and a lone CR ends a line.
    QTest::newRow("binary junk, CR line ends")
        << QByteArray("\x01\xFF\xFE\r[settings]\rVSCVS=33\r\x00\x80junk\r", 28) << 33 << 8;
}

void TestLifecycle::unusableSettings() {
    QFETCH(QByteArray, settings);
    QFETCH(int, vscVS);
    QFETCH(int, hscF);
    const QString folder = m_dataHome->filePath(QStringLiteral("Corvane Software/Typeloom"));
    QVERIFY(QDir().mkpath(folder));
    // A section the program does not use, placed first so that startsWith can show it came through
    // the save byte for byte.
    const QByteArray foreign("[Other]\r\nkey=kept\r\n");
    QVERIFY(testFiles::writeBytes(folder + QStringLiteral("/Settings.ini"), foreign + settings));

    Run run = start();
    QCOMPARE(run.form().vscVS->value(), vscVS);
    QCOMPARE(run.form().hscF->value(), hscF);
    run.form().close();
    // Closing replaces an unusable value with the one in use, so abc becomes 8 in the file.
    QCOMPARE(storedSize(QStringLiteral("vscVS")), QString::number(vscVS));
    QCOMPARE(storedSize(QStringLiteral("hscF")), QString::number(hscF));
    QVERIFY(testFiles::readBytes(globals::sSettingsFile).startsWith(foreign));
    // Looks at the raw bytes, since reading through storedSize could hide quotes that were still
    // there.
    QVERIFY(!testFiles::readBytes(globals::sSettingsFile).contains('"'));
}

void TestLifecycle::everyWayOfClosingSavesOnce_data() {
    // An index into the list of ways in the test. The Exit button has no map view row because it
    // stands inside fraA(0), which is hidden then.
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("mapView"); // closed while the character map shows
    QTest::newRow("title bar") << 0 << false;
    QTest::newRow("Exit button") << 1 << false;
    QTest::newRow("File menu Exit") << 2 << false;
    QTest::newRow("title bar, map view") << 0 << true;
    QTest::newRow("File menu Exit, map view") << 2 << true;
}

void TestLifecycle::everyWayOfClosingSavesOnce() {
    QFETCH(int, way);
    QFETCH(bool, mapView);
    Run run = start();
    frmTypeloom &form = run.form();
    // The window must be shown first, as windowHandle() is null until a native window exists.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.vscVS->setValueChecked(21));
    QVERIFY(form.hscF->setValueChecked(30));
    form.List1->addItem(QStringLiteral("Alpha"));
    if (mapView) {
        // A font has to be selected before the View Map button is clicked, because that button
        // starts out disabled and a click on a disabled button does nothing.
        form.fntLst->setListIndex(0);
        form.cmdOKC(1)->click();
        QVERIFY(form.fraA(1)->isVisible() && !form.fraA(0)->isVisible());
    }
    const QList<std::function<void()>> ways = {
        [&form] { form.windowHandle()->close(); },
        [&form] { form.cmdOKC(0)->click(); },
        [&form] { form.mnuFiles(3)->action()->trigger(); },
    };

    ways[way]();
    QVERIFY(!form.isVisible());
    QCOMPARE(storedSize(QStringLiteral("vscVS")), QStringLiteral("21"));
    QCOMPARE(storedSize(QStringLiteral("hscF")), QStringLiteral("30"));
    QCOMPARE(testFiles::readBytes(favoritesFilePath()), QByteArray("Alpha\r\n"));
    QVERIFY(noJumpLabelHasACursor(form));

    // A second close, by any way, saves nothing again.
    QVERIFY(QFile::remove(globals::sSettingsFile));
    QVERIFY(QFile::remove(favoritesFilePath()));
    for (const auto &close : ways)
        close();
    QVERIFY(!QFileInfo::exists(globals::sSettingsFile));
    QVERIFY(!QFileInfo::exists(favoritesFilePath()));
}

// Steps that fail on the way in stay silent. Saves that fail on the way out
// are told: in one warning box that names each file and its reason when the
// user closes the window, on the standard error only when the session ends.
void TestLifecycle::failuresAreToldOnceAtTheEnd_data() {
    QTest::addColumn<bool>("blockStorage");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<bool>("sessionEnds");
    QTest::newRow("storage folder cannot be created") << true << QString() << false;
    QTest::newRow("storage folder cannot be created, at logout") << true << QString() << true;
    QTest::newRow("position keeper not installed")
        << false << QStringLiteral("clsWindowPosition") << false;
    QTest::newRow("registry not installed") << false << QStringLiteral("clsRegistry") << false;
}

void TestLifecycle::failuresAreToldOnceAtTheEnd() {
    QFETCH(bool, blockStorage);
    QFETCH(QString, missing);
    QFETCH(bool, sessionEnds);
    // A regular file where a folder should be: no one, root included, can
    // create folders below it.
    const QString blocker = m_dataHome->filePath(QStringLiteral("blocker"));
    QVERIFY(testFiles::writeBytes(blocker, "not a folder"));
    if (blockStorage)
        qputenv("XDG_DATA_HOME", (blocker + QStringLiteral("/data")).toLocal8Bit());
    if (!missing.isEmpty())
        ComponentFactory::instance().setInstalled(missing, false);

    Run run = start();
    QCOMPARE(run.form().vscVS->value(), 14);
    QCOMPARE(run.form().hscF->value(), 8);
    QCOMPARE(run.form().fntLst->listCount(), 2);
    QCOMPARE(run.app->messageBox().shown().size(), 0);
    run.form().List1->addItem(QStringLiteral("Alpha"));
    if (sessionEnds)
        run.app->app().lifecycle().endSession();
    else
        run.form().close();
    QVERIFY(run.form().isUnloaded());

    // The program says on its way out what it could not save, and so ends
    // with a failure.
    const QStringList failures = run.app->app().lifecycle().saveFailures();
    QCOMPARE(failures.size(), blockStorage ? 2 : 0);
    if (blockStorage) {
        QVERIFY(failures[0].contains(favoritesFilePath()));
        QVERIFY(failures[1].contains(globals::sSettingsFile));
    }
    const QList<FakeMessageBox::Shown> shown = run.app->messageBox().shown();
    QCOMPARE(shown.size(), blockStorage && !sessionEnds ? 1 : 0);
    if (!shown.isEmpty()) {
        const QString text = shown.first().text;
        QCOMPARE(shown.first().icon, Typeloom::MessageBox::Icon::Warning);
        QCOMPARE(shown.first().parent, &run.form());
        // Lists cannot be made below a file: "Not a directory".
        for (const QString &file : {favoritesFilePath(), globals::sSettingsFile})
            QVERIFY2(text.contains(u'"' + file + QStringLiteral("\" could not be saved: ")),
                     qPrintable(text));
        QVERIFY2(text.contains(qt_error_string(ENOTDIR)), qPrintable(text));
        QCOMPARE(text.count(QStringLiteral("The changes this run made to it were not kept.")), 2);
    }
    QCOMPARE(QFileInfo::exists(globals::sSettingsFile), !blockStorage);
    QCOMPARE(QFileInfo::exists(favoritesFilePath()), !blockStorage);
    QVERIFY(QFileInfo(blocker).isFile());
    QCOMPARE(registryValues().isEmpty(), missing == QLatin1String("clsRegistry"));
}

void TestLifecycle::companyChecksForNewerVersion() {
    // Declared before the app, so that it is destroyed after it.
    VersionCheck check;
    ComponentFactory::instance().setCreator(
        QStringLiteral("clsCompany"), [&check] { return std::make_unique<FakeCompany>(check); });
    TestApp app;
    QList<qint32> notices;
    // Load is called by hand further down so that this connection comes first. The inner connect
    // is made as soon as the company exists, before its check can emit.
    connect(&app.app().lifecycle(), &Lifecycle::companyCreated, this, [&](clsCompany &company) {
        connect(&company, &clsCompany::UpdateVersionAvailable, this,
                [&](qint32 version) { notices.append(version); });
    });

    app.app().load();
    QCOMPARE(check.program, QStringLiteral("Typeloom"));
    QCOMPARE(check.version, 300080000);
    QCOMPARE(notices, QList<qint32>{300090000});
    // The Help menu's handler tells the user of the newer version.
    QCOMPARE(app.messageBox().shown().size(), 1);
    // The company has already been let go when load returns.
    QVERIFY(!app.form().oCompany);
}

// Packing joins digits: the major number, the minor padded to at least four digits, then the
// revision padded to four. So 3.10.2 becomes 3, 0010, 0002, or 300100002. With a five-digit minor,
// 1.12345.0 becomes 1, 12345, 0000, and reading back from the right gives 11.2345.0. The limit is
// the largest qint32, 2147483647.
void TestLifecycle::versionNumber_data() {
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<qint64>("packed"); // -1: does not fit
    QTest::addColumn<QString>("text");  // the packed number read back
    QTest::newRow("3.8.0") << 3 << 8 << 0 << qint64(300080000) << "3.8.0";
    QTest::newRow("3.10.2") << 3 << 10 << 2 << qint64(300100002) << "3.10.2";
    QTest::newRow("0.0.0") << 0 << 0 << 0 << qint64(0) << "0.0.0";
    // Packing cannot tell this one from 11.2345.0.
    QTest::newRow("minor wider than four digits")
        << 1 << 12345 << 0 << qint64(1123450000) << "11.2345.0";
    QTest::newRow("largest that fits")
        << 21 << 4748 << 3647 << qint64(2147483647) << "21.4748.3647";
    QTest::newRow("one past") << 21 << 4748 << 3648 << qint64(-1) << "";
}

void TestLifecycle::versionNumber() {
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(qint64, packed);
    QFETCH(QString, text);
    const std::optional<qint32> number = packedVersionNumber(major, minor, revision);
    // No number is compared as -1, which no row that fits can equal. The wider type also lets the
    // table state its values without overflow.
    QCOMPARE(number ? qint64(*number) : qint64(-1), packed);
    QCOMPARE(number ? versionTextOfNumber(*number) : QString(), text);
}

// The registry of the tests is a folder of their own, set before anything can
// have looked the user's configuration folder up.
int main(int argc, char **argv) {
    // Declared before the application, so the folder outlives it and is removed last.
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    QApplication application(argc, argv);
    TestLifecycle test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lifecycle.moc"
