// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/clsabout.h"
#include "components/clscompany.h"
#include "components/clsfilesystem.h"
#include "components/clsprintersetup.h"
#include "components/clsregistry.h"
#include "components/clsrenewer.h"
#include "components/clsspecialfolders.h"
#include "components/clswindowposition.h"
#include "components/componentfactory.h"
#include "storage/testfiles.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Typeloom;

class TestComponentFactory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void createsByIdOrClassName_data();
    void createsByIdOrClassName();
    void notInstalledUntilReset();
    void creatorTakesThePlaceOfAComponent();

    void specialFolder_data();
    void specialFolder();
    void fileSystem();
    void pathExists_data();
    void pathExists();
    void registryWritesTheUsersSettings();
    void registryRefusesWhatItCannotStore_data();
    void registryRefusesWhatItCannotStore();

private:
    // Holds the settings files of the whole run and is deleted together with the test object.
    QTemporaryDir m_configHome;
    // Assigning a new folder in init() deletes the previous one with its contents, so no row sees
    // files of another.
    std::unique_ptr<QTemporaryDir> m_dir;
    // HOME as found at the start; specialFolder() overwrites the variable and cleanup() puts this
    // value back.
    QByteArray m_home;
};

// Must happen before the first QSettings is opened. Otherwise the registry tests would write to
// the real configuration folder of the user, and cleanup() would clear the settings there.
void TestComponentFactory::initTestCase() {
    QVERIFY(m_configHome.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configHome.path()));
    m_home = qgetenv("HOME");
}

void TestComponentFactory::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Qt Test calls this after a failed test too, so a QVERIFY that returns early cannot pass a
// changed factory on to the next test.
void TestComponentFactory::cleanup() {
    ComponentFactory::instance().reset();
    qputenv("HOME", m_home);
    QSettings(QStringLiteral("Corvane Software"), QStringLiteral("Typeloom")).clear();
}

// A component answers to its full id, library and class joined by a dot, or to the class name
// alone, in upper or lower case.
void TestComponentFactory::createsByIdOrClassName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("installed");

    QTest::newRow("special folders id") << "crvnBase.clsSpecialFolders" << true;
    QTest::newRow("special folders class") << "clsSpecialFolders" << true;
    QTest::newRow("case ignored") << "CRVNBASE.CLSSPECIALFOLDERS" << true;
    QTest::newRow("file system") << "clsFileSystem" << true;
    QTest::newRow("registry") << "crvnBase.clsRegistry" << true;
    QTest::newRow("window position") << "clsWindowPosition" << true;
    QTest::newRow("company") << "clsCompany" << true;
    QTest::newRow("about") << "crvnNotice.clsAbout" << true;
    QTest::newRow("renewer") << "crvnRenew.clsRenewer" << true;
    // The factory has a type for this one, yet it does not count as installed by default;
    // notInstalledUntilReset() expects the same after a reset.
    QTest::newRow("printer setup") << "crvnpsel.clsPrinterSetup" << false;
    QTest::newRow("unknown") << "crvnBase.clsNothing" << false;
    // The library part is compared too: clsRegistry exists, but under crvnBase.
    QTest::newRow("wrong library") << "crvnNotice.clsRegistry" << false;
}

void TestComponentFactory::createsByIdOrClassName() {
    QFETCH(QString, name);
    QFETCH(bool, installed);

    // Both questions must get the same answer: a name reported as installed yields an object, and
    // any other name yields null.
    const ComponentFactory &factory = ComponentFactory::instance();
    QCOMPARE(factory.isInstalled(name), installed);
    QCOMPARE(factory.create(name) != nullptr, installed);
}

void TestComponentFactory::notInstalledUntilReset() {
    ComponentFactory &factory = ComponentFactory::instance();
    // Set through the full id, the state must also hold for the typed create() and for the bare
    // class name, while other components stay available.
    factory.setInstalled(QStringLiteral("crvnBase.clsRegistry"), false);
    QVERIFY(!factory.create<clsRegistry>());
    QVERIFY(!factory.create(QStringLiteral("clsRegistry")));
    QVERIFY(factory.create<clsFileSystem>());

    factory.reset();
    QVERIFY(factory.create<clsRegistry>());
    QVERIFY(factory.create<clsSpecialFolders>());
    QVERIFY(factory.create<clsWindowPosition>());
    QVERIFY(factory.create<clsCompany>());
    QVERIFY(factory.create<clsAbout>());
    QVERIFY(factory.create<clsRenewer>());
    QVERIFY(!factory.create<clsPrinterSetup>());
}

void TestComponentFactory::creatorTakesThePlaceOfAComponent() {
    class FakeRenewer : public clsRenewer {
    public:
        void ShowRenewerDialog(const QString &, const QString &, const QString &, const QString &,
                               const QString &, qint32 &, const QIcon &) override {}
        // Returning true lets the test tell that create() handed out this class.
        bool IsAutoUpdateInProgress() const override { return true; }
    };

    ComponentFactory &factory = ComponentFactory::instance();
    factory.setCreator(QStringLiteral("clsRenewer"),
                       [] { return std::make_unique<FakeRenewer>(); });
    const auto renewer = factory.create<clsRenewer>();
    QVERIFY(renewer);
    QVERIFY(renewer->IsAutoUpdateInProgress());

    // A creator of the wrong kind counts as a failed creation.
    factory.setCreator(QStringLiteral("clsFileSystem"),
                       [] { return std::make_unique<FakeRenewer>(); });
    QVERIFY(!factory.create<clsFileSystem>());
    // An empty creator makes the component count as not installed. It is set by class name and
    // queried by full id, so both names must lead to the same entry.
    factory.setCreator(QStringLiteral("clsRenewer"), {});
    QVERIFY(!factory.isInstalled(QStringLiteral("crvnRenew.clsRenewer")));
}

void TestComponentFactory::specialFolder_data() {
    QTest::addColumn<QByteArray>("dataHome"); // null: unset
    QTest::addColumn<int>("folder");
    QTest::addColumn<QString>("expected"); // "~" stands for the home folder

    QTest::newRow("XDG_DATA_HOME") << QByteArray("/srv/data") << 26 << "/srv/data";
    QTest::newRow("trailing slash dropped") << QByteArray("/srv/data/") << 26 << "/srv/data";
    // The root keeps its slash, since dropping it would leave an empty path.
    QTest::newRow("root") << QByteArray("/") << 26 << "/";
    QTest::newRow("unset") << QByteArray() << 26 << "~/.local/share";
    // QByteArray("") is empty but not null, so specialFolder() sets the variable to nothing
    // instead of removing it. Both cases must fall back to the home folder.
    QTest::newRow("empty") << QByteArray("") << 26 << "~/.local/share";
    QTest::newRow("relative is ignored") << QByteArray("data") << 26 << "~/.local/share";
    QTest::newRow("other folder number") << QByteArray("/srv/data") << 5 << "";
}

void TestComponentFactory::specialFolder() {
    QFETCH(QByteArray, dataHome);
    QFETCH(int, folder);
    QFETCH(QString, expected);

    // The value alone cannot tell an unset variable from an empty one, so the flag decides whether
    // to set or to remove it afterwards.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    if (dataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", dataHome);
    qputenv("HOME", QFile::encodeName(m_dir->path()));

    const auto folders = ComponentFactory::instance().create<clsSpecialFolders>();
    QVERIFY(folders);
    qint32 number = folder;
    // XDG_DATA_HOME is restored before the result is compared, because a failing QCOMPARE leaves
    // the function at once.
    const QString path = folders->GetSpecialFolder(number);
    if (wasSet)
        qputenv("XDG_DATA_HOME", saved);
    else
        qunsetenv("XDG_DATA_HOME");
    // With a scratch folder /tmp/x, "~/.local/share" becomes "/tmp/x/.local/share"; rows without a
    // tilde stay as they are.
    QCOMPARE(path, expected.replace(u'~', m_dir->path()));
}

void TestComponentFactory::fileSystem() {
    const auto fileSystem = ComponentFactory::instance().create<clsFileSystem>();
    QVERIFY(fileSystem);
    // None of the three levels exists yet, so CreateFolder() has to make the parents as well, one
    // of them with a space in its name.
    const QString deep = m_dir->filePath(QStringLiteral("a/b c/Lists"));
    QVERIFY(!fileSystem->PathExists(deep));
    QVERIFY(fileSystem->CreateFolder(deep));
    QVERIFY(QFileInfo(deep).isDir());
    QVERIFY(fileSystem->PathExists(deep));
    QVERIFY(fileSystem->CreateFolder(deep)); // already there

    const QString file = m_dir->filePath(QStringLiteral("file"));
    QVERIFY(testFiles::writeBytes(file, "x"));
    QVERIFY(fileSystem->PathExists(file));
    // A regular file cannot be a parent folder, so creation has to report failure.
    QVERIFY(!fileSystem->CreateFolder(file + QStringLiteral("/below")));
    QVERIFY(!fileSystem->PathExists(QString()));
}

void TestComponentFactory::pathExists_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");

    QTest::newRow("file") << "file" << true;
    QTest::newRow("folder") << "folder" << true;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("below a file") << "file/below" << false;
    QTest::newRow("dangling link") << "link" << false;
}

void TestComponentFactory::pathExists() {
    QFETCH(QString, name);
    QFETCH(bool, exists);

    QVERIFY(testFiles::writeBytes(m_dir->filePath(QStringLiteral("file")), "x"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    // The target "gone" is never created. PathExists() must follow the link and answer for the
    // target, not for the link itself.
    QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("gone")),
                        m_dir->filePath(QStringLiteral("link"))));
    QCOMPARE(clsFileSystem().PathExists(m_dir->filePath(name)), exists);
}

void TestComponentFactory::registryWritesTheUsersSettings() {
    const auto registry = ComponentFactory::instance().create<clsRegistry>();
    QVERIFY(registry);
    // The two parts after "Software" select the organization and application names of QSettings.
    // Backslashes in the subkey become group separators, so "\Paths\Program" with "Start_Path" is
    // stored as "Paths/Program/Start_Path".
    registry->SetBaseKey(QStringLiteral("Software\\Corvane Software\\Typeloom"));
    qint32 type = clsRegistry::kStringValue;
    qint32 root = clsRegistry::kHkeyCurrentUser;
    QVERIFY(registry->WriteValue(type, QStringLiteral("Start_Path"), QStringLiteral("/opt/a"),
                                 QStringLiteral("\\Paths\\Program"), root));
    QVERIFY(registry->WriteValue(type, QStringLiteral("Start_Path"), QStringLiteral("/opt/b"),
                                 QStringLiteral("\\Paths\\Program"), root));
    QVERIFY(registry->WriteValue(type, QStringLiteral("Start_Path"), QStringLiteral("/srv/s"),
                                 QStringLiteral("\\Paths\\Storage"), root));

    // The registry object still exists and no event loop has run, so WriteValue() itself must have
    // brought the values to disk.
    QVERIFY(
        QFileInfo::exists(m_configHome.filePath(QStringLiteral("Corvane Software/Typeloom.conf"))));
    QSettings settings(QStringLiteral("Corvane Software"), QStringLiteral("Typeloom"));
    QCOMPARE(settings.value(QStringLiteral("Paths/Program/Start_Path")).toString(), u"/opt/b"_qs);
    QCOMPARE(settings.value(QStringLiteral("Paths/Storage/Start_Path")).toString(), u"/srv/s"_qs);
    // Three writes leave two keys: the second replaced "/opt/a" with "/opt/b", and the third used
    // the same name below another subkey.
    QCOMPARE(settings.allKeys().size(), 2);
}

void TestComponentFactory::registryRefusesWhatItCannotStore_data() {
    QTest::addColumn<QString>("baseKey");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("root");

    const int currentUser = clsRegistry::kHkeyCurrentUser;
    QTest::newRow("no base key") << "" << 1 << currentUser;
    QTest::newRow("base key too short") << "Software\\Corvane Software" << 1 << currentUser;
    QTest::newRow("not below Software") << "System\\Corvane Software\\Typeloom" << 1 << currentUser;
    // The number is larger than the greatest int, so it needs the cast to fit the int column.
    QTest::newRow("machine root") << "Software\\Corvane Software\\Typeloom" << 1
                                  << int(0x80000002u);
    QTest::newRow("not a string value")
        << "Software\\Corvane Software\\Typeloom" << 4 << currentUser;
}

// A refused write must return false and also leave nothing behind in the store.
void TestComponentFactory::registryRefusesWhatItCannotStore() {
    QFETCH(QString, baseKey);
    QFETCH(int, type);
    QFETCH(int, root);

    const auto registry = ComponentFactory::instance().create<clsRegistry>();
    QVERIFY(registry);
    // The row without a base key skips the call, which tests an object whose SetBaseKey() was
    // never used.
    if (!baseKey.isEmpty())
        registry->SetBaseKey(baseKey);
    QVERIFY(!registry->WriteValue(type, QStringLiteral("Start_Path"), QStringLiteral("/x"),
                                  QStringLiteral("\\Paths\\Program"), root));
    QVERIFY(QSettings(QStringLiteral("Corvane Software"), QStringLiteral("Typeloom"))
                .allKeys()
                .isEmpty());
}

// None of these tests needs a widget or a display, so a plain core application is enough.
QTEST_GUILESS_MAIN(TestComponentFactory)
#include "tst_componentfactory.moc"
