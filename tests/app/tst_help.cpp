// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/helpcommands.h"
#include "components/aboutpanel.h"
#include "components/clsabout.h"
#include "components/clscompany.h"
#include "components/clsrenewer.h"
#include "components/componentfactory.h"
#include "components/linkbutton.h"
#include "components/updatedownload.h"
#include "core/globals.h"
#include "storage/testfiles.h"
#include "support/localwebserver.h"
#include "support/testapp.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Typeloom;

using Typeloom::MessageBox;
using namespace Qt::StringLiterals;

namespace {
constexpr int kTT = FontType::kTrueType;
constexpr auto kUpdateEntryCaption = "Check For &Update...";

// What the program asked of the component doubles, in order, and what they
// answer.
struct Components {
    QStringList log;
    // Raised by the company's CheckVersion, inside the call.
    std::function<void(clsCompany &)> notices;
    QStringList companyValues{"https://c.example/", "a@c.example", "s@c.example",
                              "https://sim.example/", "Similar"};
    bool updateInProgress = false;
    QStringList renewerArguments;
    QVariantMap aboutValues;
};

class FakeCompany : public clsCompany {
public:
    explicit FakeCompany(Components &components)
        : m(components) {}
    ~FakeCompany() override { m.log.append("company released"); }

    QString CompanyWebAddress() const override { return read("CompanyWebAddress", 0); }
    QString AuthorAddress() const override { return read("AuthorAddress", 1); }
    QString SupportAddress() const override { return read("SupportAddress", 2); }
    bool LoadInformation(const QString &kind, const QString &program, bool flag) override {
        m.log.append(QStringLiteral("LoadInformation %1 %2 %3, ProgramName %4, DayCount %5")
                         .arg(kind, program, flag ? "true" : "false", ProgramName)
                         .arg(DayCount));
        return true;
    }
    QIcon SimilarIcon() const override {
        m.log.append("SimilarIcon");
        QPixmap red(8, 8);
        red.fill(Qt::red);
        return QIcon(red);
    }
    QString SimilarWebAddress() const override { return read("SimilarWebAddress", 3); }
    QString SimilarToolTip() const override { return read("SimilarToolTip", 4); }
    bool CheckVersion(const QString &program, qint32 version) override {
        m.log.append(QStringLiteral("CheckVersion %1 %2").arg(program).arg(version));
        if (m.notices)
            m.notices(*this);
        m.log.append("CheckVersion returns");
        return true;
    }

private:
    QString read(const char *member, int value) const {
        m.log.append(QLatin1String(member));
        return m.companyValues.value(value);
    }
    Components &m;
};

class FakeAbout : public clsAbout {
public:
    explicit FakeAbout(Components &components)
        : m(components) {}
    void ShowSplashScreen(qint32 mode, const QIcon &icon) override {
        const auto *form = qobject_cast<frmTypeloom *>(gm_Me_Passer);
        m.log.append(QStringLiteral("ShowSplashScreen %1, icon %2, company held %3")
                         .arg(QString::number(mode), icon.isNull() ? u"none"_s : u"given"_s,
                              form && form->oCompany ? u"yes"_s : u"no"_s));
        m.aboutValues = {
            {"AuthorCaption", AuthorCaption},
            {"SupportCaption", SupportCaption},
            {"SupportToAddress", SupportToAddress},
            {"MailToAddress", MailToAddress},
            {"MailToSubject", MailToSubject},
            {"ProgramCopyWrite", ProgramCopyWrite},
            {"ProgramLicense", ProgramLicense},
            {"TitleName", TitleName},
            {"Versional", Versional},
            {"WebAddress", WebAddress},
            {"WebAddressShadowColor", WebAddressShadowColor},
            {"WebAddressForeColor", WebAddressForeColor},
            {"YourCompanyName", YourCompanyName},
            {"OnLoad", OnLoad},
            {"SimilarProgramToolTip", SimilarProgramToolTip},
            {"SimilarProgramWebAddress", SimilarProgramWebAddress},
            {"theSimilarProgramIcon", !theSimilarProgramIcon.isNull()},
        };
    }

private:
    Components &m;
};

class FakeRenewer : public clsRenewer {
public:
    explicit FakeRenewer(Components &components)
        : m(components) {}
    ~FakeRenewer() override { m.log.append("renewer released"); }
    void ShowRenewerDialog(const QString &programIdLowerCase, const QString &updateAddress,
                           const QString &webPage, const QString &productName,
                           const QString &programId, qint32 &versionNumber,
                           const QIcon &windowIcon) override {
        m.log.append("ShowRenewerDialog");
        m.renewerArguments = {programIdLowerCase,
                              updateAddress,
                              webPage,
                              productName,
                              programId,
                              QString::number(versionNumber),
                              windowIcon.isNull() ? "no icon" : "icon",
                              gm_Me_Passer ? gm_Me_Passer->objectName() : "no window"};
    }
    bool IsAutoUpdateInProgress() const override {
        m.log.append("IsAutoUpdateInProgress");
        return m.updateInProgress;
    }

private:
    Components &m;
};

// One start of the program with its doubles.
struct Run {
    std::unique_ptr<TestApp> app;
    FakeMessageBox *messages = &app->messageBox();
    frmTypeloom &form() { return app->form(); }
    void choose(int entry) { form().mnuAbouts(entry)->action()->trigger(); }
};

Run start() {
    return {std::make_unique<TestApp>(
        TestApp::Options{.families = {{"Alpha", kTT, false}, {"Beta", kTT, false}}, .load = true})};
}

bool aDialogIsShown() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget *window) {
        return qobject_cast<const QDialog *>(window) && window->isVisible();
    });
}

QString settingsFileOfTheNextStart(const QTemporaryDir &dataHome) {
    const QString folder = dataHome.filePath(QStringLiteral("Corvane Software/Typeloom"));
    QDir().mkpath(folder);
    return folder + QStringLiteral("/Settings.ini");
}

QString fixture(const QString &name) {
    return QStringLiteral(TYPELOOM_TEST_DATA_DIR "/updates/") + name;
}
} // namespace

class TestHelp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void helpShowsTheSimpleText();
    void otherIndicesDoNothing();
    void noticesDuringStartUp_data();
    void noticesDuringStartUp();
    void updaterGetsItsArguments_data();
    void updaterGetsItsArguments();
    void updateInProgressClosesTheWindow_data();
    void updateInProgressClosesTheWindow();
    void aboutBoxProperties_data();
    void aboutBoxProperties();
    void rightsLinesEndInTheClocksYear();
    void notInstalledShowsNothing_data();
    void notInstalledShowsNothing();
    void aboutPanelOpensWhateverItsPictureNames_data();
    void aboutPanelOpensWhateverItsPictureNames();
    void realCompanyAtStartUp_data();
    void realCompanyAtStartUp();
    void startUpDoesNotWaitForAnUnansweringServer();

private:
    void useDoubles(const QStringList &components);

    Components m_components;
    std::unique_ptr<QTemporaryDir> m_dataHome;
};

void TestHelp::initTestCase() {
    LocalWebServer::trustFixtureCertificate();
}

void TestHelp::init() {
    m_components = Components();
    m_dataHome = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", m_dataHome->path().toLocal8Bit());
}

void TestHelp::cleanup() {
    ComponentFactory::instance().reset();
    m_dataHome.reset();
}

void TestHelp::useDoubles(const QStringList &components) {
    ComponentFactory &factory = ComponentFactory::instance();
    Components *shared = &m_components;
    if (components.contains("clsCompany"))
        factory.setCreator("clsCompany",
                           [shared] { return std::make_unique<FakeCompany>(*shared); });
    if (components.contains("clsAbout"))
        factory.setCreator("clsAbout", [shared] { return std::make_unique<FakeAbout>(*shared); });
    if (components.contains("clsRenewer"))
        factory.setCreator("clsRenewer",
                           [shared] { return std::make_unique<FakeRenewer>(*shared); });
}

void TestHelp::helpShowsTheSimpleText() {
    useDoubles({"clsCompany", "clsAbout", "clsRenewer"});
    Run run = start();
    m_components.log.clear();
    run.choose(frmTypeloom::HelpTextEntry);

    QCOMPARE(run.messages->shown().size(), 1);
    const FakeMessageBox::Shown &shown = run.messages->shown().at(0);
    QCOMPARE(shown.text.toUtf8(), QByteArray("Simple help:\r\n"
                                             "\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF\xC2\xAF"
                                             "\xC2\xAF\xC2\xAF\xC2\xAF\r\n"
                                             "\r\n"
                                             "Select font by name or type first few letters of "
                                             "font name\r\n"
                                             "-\r\n"
                                             "Copy font name or char\r\n"
                                             "-\r\n"
                                             "View fonts by type or favorites\r\n"
                                             "-\r\n"
                                             "View font char map\r\n"
                                             "-\r\n"
                                             "Print font char map"));
    QCOMPARE(shown.title, QStringLiteral("Simple help:"));
    QCOMPARE(shown.icon, MessageBox::Icon::Information);
    QCOMPARE(shown.buttons, MessageBox::Buttons::Ok);
    QCOMPARE(shown.parent, &run.form());
    QCOMPARE(m_components.log, QStringList());
}

void TestHelp::otherIndicesDoNothing() {
    useDoubles({"clsCompany", "clsAbout", "clsRenewer"});
    Run run = start();
    m_components.log.clear();
    for (const int index : {-1, 1, 3, 5, 100})
        run.app->app().help().mnuAbouts_Click(index);
    QCOMPARE(run.messages->shown().size(), 0);
    QCOMPARE(m_components.log, QStringList());
}

void TestHelp::noticesDuringStartUp_data() {
    QTest::addColumn<int>(
        "notice"); // 0 UpdatedVersionMMR, 1 UpdateVersionAvailable, 2 CheckForUpdate
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("messages"); // title, then text
    QTest::addColumn<QStringList>("log");

    const QString check = QStringLiteral("CheckVersion Typeloom 300080000");
    const QString returns = QStringLiteral("CheckVersion returns");
    QTest::newRow("UpdatedVersionMMR 3.10.0")
        << 0 << "Check For Update (Version [3.10.0] available now)" << QStringList()
        << QStringList{check, returns, "company released"};
    QTest::newRow("UpdateVersionAvailable")
        << 1 << kUpdateEntryCaption
        << QStringList{"New 'Typeloom' version available",
                       "Version: 300090001\n\nA newer version of the 'Typeloom' is available now "
                       "online"}
        << QStringList{check, returns, "company released"};
    QTest::newRow("CheckForUpdate")
        << 2 << kUpdateEntryCaption << QStringList()
        << QStringList{check,   "ShowRenewerDialog", "IsAutoUpdateInProgress", "renewer released",
                       returns, "company released"};
}

// Start-up's version check hands each notice to the Help menu's handlers at
// once, inside the check and so before the window is first shown.
void TestHelp::noticesDuringStartUp() {
    QFETCH(int, notice);
    QFETCH(QString, caption);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, log);

    useDoubles({"clsCompany", "clsAbout", "clsRenewer"});
    m_components.notices = [notice](clsCompany &company) {
        if (notice == 0)
            Q_EMIT company.UpdatedVersionMMR(3, 10, 0);
        else if (notice == 1)
            Q_EMIT company.UpdateVersionAvailable(300090001);
        else
            Q_EMIT company.CheckForUpdate();
    };
    Run run = start();
    QVERIFY(!run.form().isVisible());
    QCOMPARE(m_components.log, log);
    QStringList shown;
    for (const FakeMessageBox::Shown &box : run.messages->shown()) {
        QCOMPARE(box.icon, MessageBox::Icon::Information);
        QCOMPARE(box.buttons, MessageBox::Buttons::Ok);
        QCOMPARE(box.parent, &run.form());
        shown << box.title << box.text;
    }
    QCOMPARE(shown, messages);

    // The new caption has no access key, stays, and the entry still checks.
    QAction *entry = run.form().mnuAbouts(frmTypeloom::CheckForUpdateEntry)->action();
    QCOMPARE(entry->text(), caption);
    QCOMPARE(QKeySequence::mnemonic(entry->text()).isEmpty(), notice == 0);
    run.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&run.form()));
    QCOMPARE(entry->text(), caption);
    m_components.log.clear();
    run.choose(frmTypeloom::CheckForUpdateEntry);
    QCOMPARE(m_components.log.value(0), QStringLiteral("ShowRenewerDialog"));
}

void TestHelp::updaterGetsItsArguments_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("updateAddress");
    QTest::addColumn<QString>("webPage");

    QTest::newRow("defaults") << QByteArray() << ""
                              << "https://www.corvane.example/typeloom/";
    QTest::newRow("from the settings")
        << QByteArray("[Settings]\r\nvscVS=20\r\n[Addresses]\r\nUpdateInformation=/srv/u.ini\r\n"
                      "WebPage=https://w.example/\r\n")
        << "/srv/u.ini"
        << "https://w.example/";
}

// The menu entry and the company's CheckForUpdate notice run the same updater.
void TestHelp::updaterGetsItsArguments() {
    QFETCH(QByteArray, settings);
    QFETCH(QString, updateAddress);
    QFETCH(QString, webPage);

    if (!settings.isNull())
        QVERIFY(testFiles::writeBytes(settingsFileOfTheNextStart(*m_dataHome), settings));
    useDoubles({"clsCompany", "clsRenewer"});
    m_components.notices = [](clsCompany &company) { Q_EMIT company.CheckForUpdate(); };
    Run run = start();
    const QStringList expected{"typeloom", updateAddress, webPage, "Typeloom",
                               "Typeloom", "300080000",   "icon",  "frmTypeloom"};
    QCOMPARE(m_components.renewerArguments, expected);

    m_components.renewerArguments.clear();
    run.choose(frmTypeloom::CheckForUpdateEntry);
    QCOMPARE(m_components.renewerArguments, expected);
    QVERIFY(!run.form().isUnloaded());
}

void TestHelp::updateInProgressClosesTheWindow_data() {
    QTest::addColumn<bool>("duringStartUp");
    QTest::newRow("from the menu") << false;
    QTest::newRow("during start-up") << true;
}

// The program ends the usual way, saving what it saves, and a window closed
// during start-up is never shown.
void TestHelp::updateInProgressClosesTheWindow() {
    QFETCH(bool, duringStartUp);
    useDoubles({"clsCompany", "clsRenewer"});
    m_components.updateInProgress = true;
    if (duringStartUp)
        m_components.notices = [](clsCompany &company) { Q_EMIT company.CheckForUpdate(); };
    Run run = start();
    if (!duringStartUp) {
        QVERIFY(!run.form().isUnloaded());
        run.form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&run.form()));
        run.choose(frmTypeloom::CheckForUpdateEntry);
    }
    QVERIFY(run.form().isUnloaded());
    QVERIFY(!run.form().isVisible());
    QVERIFY(!run.form().oPosition);
    QVERIFY(QFile::exists(globals::sStoragePath + QStringLiteral("/Lists/favorites.lst")));
    QVERIFY(testFiles::readBytes(globals::sSettingsFile).contains("vscVS=14"));

    run.form().show();
    QVERIFY(!run.form().isVisible());
}

void TestHelp::aboutBoxProperties_data() {
    QTest::addColumn<QStringList>("companyValues"); // empty: company not installed
    QTest::addColumn<QVariantMap>("expected");      // what differs from the common values
    QTest::addColumn<QStringList>("reads");         // of the company object, in order

    QTest::newRow("company values")
        << QStringList{"https://c.example/", "a@c.example", "s@c.example", "https://sim.example/",
                       "Similar"}
        << QVariantMap{{"SupportToAddress", "s@c.example"},
                       {"MailToAddress", "a@c.example"},
                       {"WebAddress", "https://c.example/"},
                       {"SimilarProgramToolTip", "Similar"},
                       {"SimilarProgramWebAddress", "https://sim.example/"},
                       {"theSimilarProgramIcon", true}}
        << QStringList{"SupportAddress", "SupportAddress",    "AuthorAddress",
                       "AuthorAddress",  "CompanyWebAddress", "CompanyWebAddress",
                       "SimilarToolTip", "SimilarWebAddress", "SimilarIcon"};
    // Empty company values give the program's own, asked of the company once.
    QTest::newRow("empty company values")
        << QStringList{"", "", "", "", ""}
        << QVariantMap{{"SupportToAddress", "support@corvane.example"},
                       {"MailToAddress", "author@corvane.example"},
                       {"WebAddress", "https://www.corvane.example/"},
                       {"SimilarProgramToolTip", ""},
                       {"SimilarProgramWebAddress", ""},
                       {"theSimilarProgramIcon", true}}
        << QStringList{"SupportAddress", "AuthorAddress",     "CompanyWebAddress",
                       "SimilarToolTip", "SimilarWebAddress", "SimilarIcon"};
    // Without a company object its values stay unset, fallbacks included.
    QTest::newRow("company not installed") << QStringList()
                                           << QVariantMap{{"SupportToAddress", ""},
                                                          {"MailToAddress", ""},
                                                          {"WebAddress", ""},
                                                          {"SimilarProgramToolTip", ""},
                                                          {"SimilarProgramWebAddress", ""},
                                                          {"theSimilarProgramIcon", false}}
                                           << QStringList();
}

void TestHelp::aboutBoxProperties() {
    QFETCH(QStringList, companyValues);
    QFETCH(QVariantMap, expected);
    QFETCH(QStringList, reads);

    useDoubles({"clsCompany", "clsAbout"});
    if (companyValues.isEmpty())
        ComponentFactory::instance().setInstalled("clsCompany", false);
    m_components.companyValues = companyValues;
    Run run = start();
    m_components.log.clear();
    run.choose(frmTypeloom::AboutEntry);

    const QString year = QString::number(run.app->clock().today().year());
    QVariantMap values{
        {"AuthorCaption", "Author:"},
        {"SupportCaption", "Support:"},
        {"MailToSubject", "Typeloom"},
        {"ProgramCopyWrite", QString("Copyright © 2012–" + year)},
        {"ProgramLicense", "License: GNU General Public License, version 3 or later"},
        {"TitleName", "Typeloom"},
        {"Versional", "Version: 3.8.0"},
        {"WebAddressShadowColor", 255},
        {"WebAddressForeColor", 16711680},
        {"YourCompanyName", QString("Corvane Software © 2004–" + year)},
        {"OnLoad", false}};
    values.insert(expected);
    QCOMPARE(m_components.aboutValues, values);

    QStringList log;
    if (!companyValues.isEmpty())
        log << "LoadInformation PersonalCompanyInformation Typeloom true, ProgramName Typeloom, "
               "DayCount 365"
            << reads << "company released";
    log << "ShowSplashScreen 1, icon given, company held no";
    QCOMPARE(m_components.log, log);
    QVERIFY(!run.form().oCompany);
}

// They end in the year of the clock, so they change at the turn of the year
// without any other change.
void TestHelp::rightsLinesEndInTheClocksYear() {
    useDoubles({"clsCompany", "clsAbout"});
    Run run = start();
    const auto rightsLines = [&](QDate today) {
        run.app->clock().date = today;
        run.choose(frmTypeloom::AboutEntry);
        return QStringList{m_components.aboutValues.value("ProgramCopyWrite").toString(),
                           m_components.aboutValues.value("YourCompanyName").toString()};
    };
    QCOMPARE(rightsLines(QDate(2039, 12, 31)),
             (QStringList{"Copyright © 2012–2039", "Corvane Software © 2004–2039"}));
    QCOMPARE(rightsLines(QDate(2040, 1, 1)),
             (QStringList{"Copyright © 2012–2040", "Corvane Software © 2004–2040"}));
}

void TestHelp::notInstalledShowsNothing_data() {
    QTest::addColumn<QString>("missing");
    QTest::addColumn<int>("entry"); // -1: none chosen
    QTest::newRow("About panel") << "clsAbout" << int(frmTypeloom::AboutEntry);
    QTest::newRow("updater") << "clsRenewer" << int(frmTypeloom::CheckForUpdateEntry);
    QTest::newRow("company, at start-up") << "clsCompany" << -1;
}

void TestHelp::notInstalledShowsNothing() {
    QFETCH(QString, missing);
    QFETCH(int, entry);

    ComponentFactory::instance().setInstalled(missing, false);
    Run run = start();
    run.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&run.form()));
    if (entry >= 0)
        run.choose(entry);

    QCOMPARE(run.messages->shown().size(), 0);
    QVERIFY(!aDialogIsShown());
    QVERIFY(run.form().isVisible());
    QVERIFY(!run.form().isUnloaded());
    QCOMPARE(run.form().mnuAbouts(frmTypeloom::CheckForUpdateEntry)->caption(),
             kUpdateEntryCaption);
}

void TestHelp::aboutPanelOpensWhateverItsPictureNames_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("ownPicture"); // false: the maker's drawn one
    QTest::newRow("picture") << "picture" << true;
    QTest::newRow("pipe with no writer") << "pipe" << false;
    QTest::newRow("device") << "device" << false;
    QTest::newRow("folder") << "folder" << false;
}

// The real company and About panel, with the similar program's picture named
// by the settings. Whatever the name leads to, the panel opens at once, and
// with the maker's picture where none can be read.
void TestHelp::aboutPanelOpensWhateverItsPictureNames() {
    QFETCH(QString, kind);
    QFETCH(bool, ownPicture);
    QTemporaryDir files;
    QString picture = files.filePath(QStringLiteral("similar"));
    if (kind == "picture") {
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(picture, "PNG"));
    } else if (kind == "pipe") {
        QVERIFY(testFiles::makePipe(picture));
    } else if (kind == "device") {
        picture = QStringLiteral("/dev/zero");
    } else {
        QVERIFY(QDir().mkdir(picture));
    }
    QVERIFY(testFiles::writeBytes(settingsFileOfTheNextStart(*m_dataHome),
                                  "[Company]\r\nSimilarIcon=" + picture.toUtf8() + "\r\n"));
    Run run = start();
    run.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&run.form()));

    // Queued before the panel is asked for: it runs only once the window
    // takes events again, inside the panel's own loop, and closes the panel.
    QColor shown;
    bool panelSeen = false;
    QTimer::singleShot(0, &run.form(), [&] {
        auto *panel = qobject_cast<AboutDialog *>(QApplication::activeModalWidget());
        if (!panel)
            return;
        panelSeen = true;
        if (panel->similarLink())
            shown = panel->similarLink()->icon().pixmap(8, 8).toImage().pixelColor(4, 4);
        panel->accept();
    });
    {
        // Only a guard: should the window wait on the pipe, it is freed so
        // that the test can fail.
        std::optional<testFiles::PipeRescue> rescue;
        if (kind == "pipe")
            rescue.emplace(picture);
        run.choose(frmTypeloom::AboutEntry);
        QVERIFY2(!rescue || !rescue->rescued(), "the window waited for a writer on the pipe");
    }
    QVERIFY(panelSeen);
    QVERIFY(shown.isValid());
    QCOMPARE(shown == QColor(Qt::red), ownPicture);
    QVERIFY(run.form().isVisible());
}

void TestHelp::realCompanyAtStartUp_data() {
    QTest::addColumn<QString>("information");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("messages");
    QTest::addColumn<bool>("updater");

    const QString marked = QStringLiteral("Check For Update (Version [3.9.1] available now)");
    QTest::newRow("newer") << "newer.ini" << marked << 0 << false;
    QTest::newRow("newer, with a message") << "newer-message.ini" << marked << 1 << false;
    QTest::newRow("newer, with the updater") << "newer-updater.ini" << marked << 0 << true;
    QTest::newRow("same") << "same.ini" << kUpdateEntryCaption << 0 << false;
    QTest::newRow("malformed") << "malformed.ini" << kUpdateEntryCaption << 0 << false;
    QTest::newRow("missing") << "missing.ini" << kUpdateEntryCaption << 0 << false;
}

void TestHelp::realCompanyAtStartUp() {
    QFETCH(QString, information);
    QFETCH(QString, caption);
    QFETCH(int, messages);
    QFETCH(bool, updater);

    QVERIFY(testFiles::writeBytes(
        settingsFileOfTheNextStart(*m_dataHome),
        "[Addresses]\r\nUpdateInformation=" + fixture(information).toUtf8() + "\r\n"));
    useDoubles({"clsRenewer"});
    Run run = start();
    QCOMPARE(run.form().mnuAbouts(frmTypeloom::CheckForUpdateEntry)->caption(), caption);
    QCOMPARE(run.messages->shown().size(), messages);
    QCOMPARE(m_components.log.contains("ShowRenewerDialog"), updater);
}

// A web address is read in the background: start-up answers from the copy
// of an earlier download, here none, and is done before the server has even
// been reached. The download, and Qt's network classes with it, waits until
// the window has been painted.
void TestHelp::startUpDoesNotWaitForAnUnansweringServer() {
    LocalWebServer silent(LocalWebServer::Mode::Silent);
    QVERIFY(silent.isListening());
    QVERIFY(testFiles::writeBytes(
        settingsFileOfTheNextStart(*m_dataHome),
        "[Addresses]\r\nUpdateInformation=" + silent.url().toString().toUtf8() + "\r\n"));
    Run run = start();
    QCoreApplication::processEvents();
    QVERIFY(QCoreApplication::instance()->findChildren<UpdateDownload *>().isEmpty());
    QCOMPARE(silent.connectionCount(), 0);
    QCOMPARE(run.messages->shown().size(), 0);
    QCOMPARE(run.form().mnuAbouts(frmTypeloom::CheckForUpdateEntry)->caption(),
             kUpdateEntryCaption);
    run.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&run.form()));
    QTRY_COMPARE_WITH_TIMEOUT(silent.connectionCount(), 1, 30000);
    QVERIFY(run.form().isVisible());
}

// The registry of the tests is a folder of their own, set before anything can
// have looked the user's configuration folder up.
int main(int argc, char **argv) {
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    QApplication application(argc, argv);
    TestHelp test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_help.moc"
