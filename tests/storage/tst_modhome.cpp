// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/clsspecialfolders.h"
#include "components/componentfactory.h"
#include "core/globals.h"
#include "core/paths.h"
#include "storage/favoritesfile.h"
#include "storage/modhome.h"
#include "storage/modsect.h"
#include "storage/testfiles.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

using namespace Typeloom;

namespace {

// Begins with a slash because it is appended directly to the data folder: "/tmp/x/data" becomes
// "/tmp/x/data/Corvane Software/Typeloom". After an empty folder name it is a path from the root.
constexpr auto kStorageBelowData = "/Corvane Software/Typeloom";

// A special-folder lookup that answers with a fixed folder.
class FixedSpecialFolders : public clsSpecialFolders {
public:
    explicit FixedSpecialFolders(QString folder)
        : m_folder(std::move(folder)) {}
    // The reference argument is left as the caller set it; only the returned folder matters here,
    // and it may be empty.
    QString GetSpecialFolder(qint32 &) const override { return m_folder; }

private:
    QString m_folder;
};

// The values stay QVariants because an absent entry is then an invalid one, so the comparison also
// notices an entry that appears or vanishes.
struct RegistryValues {
    QVariant programPath;
    QVariant programRun;
    QVariant storagePath;
    bool operator==(const RegistryValues &) const = default;
};

// The result is filled by position, so the order here must follow the fields of RegistryValues.
// Two of the entries are called Start_Path and differ just in their group.
RegistryValues registryValues() {
    QSettings registry(QStringLiteral("Corvane Software"), QStringLiteral("Typeloom"));
    return {registry.value(QStringLiteral("Paths/Program/Start_Path")),
            registry.value(QStringLiteral("Paths/Program/Start_Run")),
            registry.value(QStringLiteral("Paths/Storage/Start_Path"))};
}

// The home folder the password database gives the account running the test.
QString accountHome() {
    // getpwuid gives null when the user id has no entry, which becomes an empty string. The record
    // lies in storage that a later call may overwrite, so the path is copied out at once.
    const passwd *account = ::getpwuid(::getuid());
    return account ? QFile::decodeName(account->pw_dir) : QString();
}

void clearRegistry() {
    // The temporary QSettings is destroyed at the end of the statement, which writes the change
    // out. It wipes the whole store, so it must not run before initTestCase has redirected the
    // configuration folder.
    QSettings(QStringLiteral("Corvane Software"), QStringLiteral("Typeloom")).clear();
}

} // namespace

class TestModHome : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void firstAndSecondRunAgree();
    void withoutSpecialFolderTheProgramFolderIsUsed_data();
    void withoutSpecialFolderTheProgramFolderIsUsed();
    void emptySpecialFolderStartsAtTheRoot();
    void storageFolderThatCannotBeCreated_data();
    void storageFolderThatCannotBeCreated();
    void withoutHomeTheAccountsHomeIsUsed_data();
    void withoutHomeTheAccountsHomeIsUsed();
    void relativeConfigFolderIsIgnored();

private:
    // HOME as the run found it, put back after each test because two of the tests replace it.
    QByteArray m_home;
    QString m_dataHome;
    QString m_programFolder;
    // Replaced before each test; assigning the new folder deletes the previous one with its
    // contents.
    std::unique_ptr<QTemporaryDir> m_dir;
    QTemporaryDir m_configHome;
};

void TestModHome::initTestCase() {
    // The registry is the user's settings store; keep it private to this run
    // before anything opens it.
    QVERIFY(m_configHome.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configHome.path()));
    globals::sExeName = QStringLiteral("Typeloom");
    m_home = qgetenv("HOME");
}

void TestModHome::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // This folder is named but not made, so a test can tell whether SetStoragePaths created it.
    // The program folder below does exist.
    m_dataHome = m_dir->filePath(QStringLiteral("data"));
    m_programFolder = m_dir->filePath(QStringLiteral("opt/typeloom/bin"));
    QVERIFY(QDir().mkpath(m_programFolder));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome));
    // Paths left from the test before could otherwise make a comparison pass without
    // SetStoragePaths having set anything.
    globals::sStoragePath.clear();
    globals::sSettingsFile.clear();
    clearRegistry();
}

// Qt Test also calls this after a failed or skipped test, so changes are undone here rather than
// at the end of the tests, which a failed check leaves early.
void TestModHome::cleanup() {
    // The factory is one shared instance; a replaced creator or a component marked as not
    // installed would carry over into the next test.
    ComponentFactory::instance().reset();
    qputenv("HOME", m_home);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configHome.path()));
    // Without write permission the temporary folder could not be emptied and removed.
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestModHome::firstAndSecondRunAgree() {
    const QString storage = m_dataHome + kStorageBelowData;
    // The first run starts without even the data folder, so the whole chain down to Lists has to
    // be made.
    QVERIFY(!QFileInfo::exists(m_dataHome));

    modHome::SetStoragePaths(m_programFolder, QStringLiteral("typeloom"));
    QCOMPARE(globals::sStoragePath, storage);
    QCOMPARE(globals::sSettingsFile, storage + QStringLiteral("/Settings.ini"));
    QVERIFY(QFileInfo(storage + QStringLiteral("/Lists")).isDir());
    // The settings file is only named at this point; it comes into being with the first value
    // written.
    QVERIFY(!QFileInfo::exists(globals::sSettingsFile));
    const RegistryValues first = registryValues();
    QCOMPARE(first.programPath.toString(), m_programFolder);
    QCOMPARE(first.programRun.toString(), m_programFolder + QStringLiteral("/typeloom"));
    QCOMPARE(first.storagePath.toString(), storage);

    // What the first run of the program leaves behind stays as it is.
    QVERIFY(testFiles::writeBytes(favoritesFile::favoritesFilePath(storage), "a\r\n"));
    // 20 differs from the default of 14 passed to the read below, so a lost or replaced file would
    // show.
    modSect::WriteIniValue(u"Settings"_qs, u"vscVS"_qs, u"20"_qs, globals::sSettingsFile);

    // Empty globals stand for a new process: the second run has to find the same paths by itself.
    globals::sStoragePath.clear();
    globals::sSettingsFile.clear();
    modHome::SetStoragePaths(m_programFolder, QStringLiteral("typeloom"));
    QCOMPARE(globals::sStoragePath, storage);
    QCOMPARE(globals::sSettingsFile, storage + QStringLiteral("/Settings.ini"));
    QVERIFY(registryValues() == first);
    QCOMPARE(testFiles::readBytes(favoritesFile::favoritesFilePath(storage)), QByteArray("a\r\n"));
    QCOMPARE(modSect::ReadIniValue(u"Settings"_qs, u"vscVS"_qs, u"14"_qs, globals::sSettingsFile),
             u"20"_qs);
}

void TestModHome::withoutSpecialFolderTheProgramFolderIsUsed_data() {
    QTest::addColumn<QString>("programFolder"); // below the temporary folder, or "/"
    QTest::addColumn<QString>("storage");
    QTest::addColumn<QString>("settingsFile");

    QTest::newRow("program folder") << "prog"
                                    << "prog"
                                    << "prog/Settings.ini";
    // The slash goes from the storage path, while the registry keeps the program folder as it was
    // passed in, "prog/".
    QTest::newRow("trailing slash dropped") << "prog/"
                                            << "prog"
                                            << "prog/Settings.ini";
    // Dropping the slash here would leave an empty path, so "/" stays, and the file is
    // "/Settings.ini" without a doubled slash.
    QTest::newRow("root stays the root") << "/"
                                         << "/"
                                         << "/Settings.ini";
}

void TestModHome::withoutSpecialFolderTheProgramFolderIsUsed() {
    QFETCH(QString, programFolder);
    QFETCH(QString, storage);
    QFETCH(QString, settingsFile);

    const bool atRoot = programFolder == u"/";
    // For the root row the base is empty and "/" is used as it stands; the other rows become paths
    // such as "<temporary folder>/prog".
    const QString base = atRoot ? QString() : m_dir->path() + u'/';
    ComponentFactory::instance().setInstalled(QStringLiteral("crvnBase.clsSpecialFolders"), false);
    // Creating /Lists for real is not this test's business.
    ComponentFactory::instance().setInstalled(QStringLiteral("clsFileSystem"), !atRoot);

    modHome::SetStoragePaths(base + programFolder, QStringLiteral("typeloom"));
    QCOMPARE(globals::sStoragePath, base + storage);
    QCOMPARE(globals::sSettingsFile, base + settingsFile);
    QCOMPARE(registryValues().storagePath.toString(), base + storage);
    QCOMPARE(registryValues().programPath.toString(), base + programFolder);
    if (!atRoot)
        QVERIFY(QFileInfo(base + storage + QStringLiteral("/Lists")).isDir());
    // With no special-folder component, nothing may be made below the data folder either.
    QVERIFY(!QFileInfo::exists(m_dataHome));
}

void TestModHome::emptySpecialFolderStartsAtTheRoot() {
    ComponentFactory &factory = ComponentFactory::instance();
    factory.setCreator(QStringLiteral("clsSpecialFolders"),
                       [] { return std::make_unique<FixedSpecialFolders>(QString()); });
    // The path starts at the root, so the file system component is switched off to keep the test
    // from making folders there.
    factory.setInstalled(QStringLiteral("clsFileSystem"), false);

    modHome::SetStoragePaths(m_programFolder, QStringLiteral("typeloom"));
    QCOMPARE(globals::sStoragePath, kStorageBelowData);
    QCOMPARE(globals::sSettingsFile, kStorageBelowData + QStringLiteral("/Settings.ini"));
    QCOMPARE(registryValues().storagePath.toString(), kStorageBelowData);
}

void TestModHome::storageFolderThatCannotBeCreated_data() {
    QTest::addColumn<bool>("readOnlyParent"); // else the parent is a regular file
    QTest::newRow("parent is a file") << false;
    QTest::newRow("read-only parent") << true;
}

void TestModHome::storageFolderThatCannotBeCreated() {
    QFETCH(bool, readOnlyParent);

    if (readOnlyParent) {
        // Root may write whatever the permission bits say, so the folder would be created and the
        // test would fail for no reason.
        if (!testFiles::permissionsAreEnforced())
            QSKIP("permissions do not apply to root");
        // Read and execute without write: paths below can still be looked up, but nothing new can
        // be made.
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
    } else {
        QVERIFY(testFiles::writeBytes(m_dataHome, "not a folder"));
    }
    const QString storage = m_dataHome + kStorageBelowData;

    modHome::SetStoragePaths(m_programFolder, QStringLiteral("typeloom"));
    // A folder that can't be made changes neither the chosen paths nor the registry entry; the
    // failure shows later, when something is written.
    QCOMPARE(globals::sStoragePath, storage);
    QCOMPARE(globals::sSettingsFile, storage + QStringLiteral("/Settings.ini"));
    QVERIFY(!QFileInfo::exists(storage));
    QCOMPARE(registryValues().storagePath.toString(), storage);

    // Shutdown's writes then fail without a word.
    modSect::WriteIniValue(u"Settings"_qs, u"vscVS"_qs, u"14"_qs, globals::sSettingsFile);
    QVERIFY(!favoritesFile::writeFavoritesFile(favoritesFile::favoritesFilePath(storage), {"a"}));
    QVERIFY(!QFileInfo::exists(storage));
}

// A session started without HOME still has an account with a home; the
// storage folder and the registry go there, not below "/".
void TestModHome::withoutHomeTheAccountsHomeIsUsed_data() {
    QTest::addColumn<bool>("unset"); // else empty
    QTest::newRow("HOME unset") << true;
    QTest::newRow("HOME empty") << false;
}

void TestModHome::withoutHomeTheAccountsHomeIsUsed() {
    QFETCH(bool, unset);
    const QString home = accountHome();
    // With "/" as home, the right answer could not be told from a fall back to the root.
    if (home.isEmpty() || home == u"/")
        QSKIP("the account has no home folder of its own");
    if (unset)
        qunsetenv("HOME");
    else
        qputenv("HOME", "");
    // Both variables take precedence over the home folder, so they have to be gone for the home
    // folder to count.
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    // Nothing is to be made in the account's real home.
    ComponentFactory::instance().setInstalled(u"clsFileSystem"_s, false);
    ComponentFactory::instance().setInstalled(u"clsRegistry"_s, false);

    modHome::SetStoragePaths(m_programFolder, u"typeloom"_s);
    QCOMPARE(globals::sStoragePath, home + u"/.local/share"_s + kStorageBelowData);
    QCOMPARE(homeFolder(), home);
    // With the registry component off, nothing is written that could be looked up, so the folder
    // it would use is asked for directly.
    QCOMPARE(configHome(), home + u"/.config"_s);
}

// The XDG rules say a relative folder is to be ignored: the registry goes
// below the home folder, not below whatever the current folder is.
void TestModHome::relativeConfigFolderIsIgnored() {
    // The registry is really written in this test, so HOME points into the temporary folder.
    const QString home = m_dir->filePath(u"home"_s);
    QVERIFY(QDir().mkpath(home));
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", "relative-config");
    const QString current = QDir::currentPath();
    // From here a wrongly used "relative-config" would appear in the temporary folder, where the
    // check below looks for it.
    QVERIFY(QDir::setCurrent(m_dir->path()));

    modHome::SetStoragePaths(m_programFolder, u"typeloom"_s);
    // Restored before the checks that follow, since a failing one returns at once and would leave
    // the process in a folder that is about to be deleted.
    QVERIFY(QDir::setCurrent(current));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"relative-config"_s)));
    // Opened by its full path, so the check doesn't depend on where QSettings itself looks for the
    // configuration folder.
    const QSettings registry(home + u"/.config/Corvane Software/Typeloom.conf"_s,
                             QSettings::IniFormat);
    QCOMPARE(registry.value(u"Paths/Storage/Start_Path"_s).toString(), globals::sStoragePath);
}

QTEST_GUILESS_MAIN(TestModHome)
#include "tst_modhome.moc"
