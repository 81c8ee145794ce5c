// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the README's commands, scripts/run.sh, scripts/package.sh and
// scripts/test.sh, with the system tools they call (dpkg-query, apt-get, sudo,
// cmake, cpack, ctest, lintian, xvfb-run and the built programs) replaced by
// stand-ins that only write down how they were called.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The macro must expand to a string literal, since the path is joined at compile time. It leads
// from the test data folder up to the scripts, so the test does not rely on its working directory.
constexpr auto kScripts = TYPELOOM_TEST_DATA_DIR "/../../scripts";

// Packages that only the tests, benchmarks and fuzz harnesses use.
QStringList testOnlyPackages() {
    return {u"libbenchmark-dev"_s, u"clang"_s, u"libclang-rt-14-dev"_s, u"clazy"_s, u"xvfb"_s};
}
// Packages without which the program cannot be built or shown.
QStringList programPackages() {
    return {u"build-essential"_s, u"cmake"_s, u"qt6-base-dev"_s, u"libfontconfig-dev"_s,
            u"fonts-liberation2"_s};
}
// Packages that build the Debian package and check it.
QStringList packagingPackages() {
    return {u"dpkg-dev"_s, u"file"_s, u"lintian"_s};
}

bool writeScript(const QString &path, const QByteArray &body) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + body) < 0)
        return false;
    file.close();
    return file.setPermissions(file.permissions() | QFile::ExeOwner);
}

} // namespace

class TestScripts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void runInstallsAndBuildsOnlyTheProgram_data();
    void runInstallsAndBuildsOnlyTheProgram();
    void packageBuildsAndChecksTheDebianPackage_data();
    void packageBuildsAndChecksTheDebianPackage();
    void testInstallsAndBuildsEverything();

private:
    // Runs the script with the stand-ins first on PATH and the variables of
    // `session` (empty values are removed); the calls the stand-ins saw, one
    // a line, or nothing when the script failed.
    QStringList run(const QString &script, const QStringList &arguments = {},
                    const QHash<QString, QString> &session = {});
    QStringList installedPackages(const QStringList &calls) const;

    // Replaced before each test, so the call log of one script never mixes with that of another.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestScripts::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QDir dir(m_dir->path());
    QVERIFY(dir.mkpath(QStringLiteral("bin")) && dir.mkpath(QStringLiteral("build/src")) &&
            dir.mkpath(QStringLiteral("fuzz")) && dir.mkpath(QStringLiteral("sanitized")));
    const QByteArray log = "echo \"$(basename \"$0\") $*\" >> \"$CALLS\"\n";
    // Every package reads as missing, so the scripts ask for all they need.
    QVERIFY(writeScript(m_dir->filePath(QStringLiteral("bin/dpkg-query")), "exit 1\n"));
    QVERIFY(writeScript(m_dir->filePath(QStringLiteral("bin/sudo")), "exec \"$@\"\n"));
    for (const QString &tool : {u"apt-get"_s, u"cmake"_s, u"ctest"_s, u"xvfb-run"_s})
        QVERIFY(writeScript(m_dir->filePath(u"bin/"_s + tool), log));
    // cpack leaves its package in the folder it runs in; lintian's verdict
    // is the one the test asks for.
    QVERIFY(writeScript(m_dir->filePath(u"bin/cpack"_s),
                        log + "echo \"in $PWD\" >> \"$CALLS\"\n: > typeloom_3.8.0_amd64.deb\n"));
    QVERIFY(
        writeScript(m_dir->filePath(u"bin/lintian"_s), log + "exit \"${LINTIAN_STATUS:-0}\"\n"));
    for (const QString &built : {u"build/src/typeloom"_s, u"fuzz/fuzz_inidocument"_s,
                                 u"fuzz/fuzz_favorites"_s, u"fuzz/fuzz_facetable"_s})
        QVERIFY(writeScript(m_dir->filePath(built), log));
}

QStringList TestScripts::run(const QString &script, const QStringList &arguments,
                             const QHash<QString, QString> &session) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (auto it = session.cbegin(); it != session.cend(); ++it) {
        if (it.value().isEmpty())
            env.remove(it.key());
        else
            env.insert(it.key(), it.value());
    }
    env.insert(QStringLiteral("PATH"),
               m_dir->filePath(QStringLiteral("bin")) + u':' + env.value(QStringLiteral("PATH")));
    env.insert(QStringLiteral("CALLS"), m_dir->filePath(QStringLiteral("calls")));
    env.insert(QStringLiteral("TYPELOOM_BUILD_DIR"), m_dir->filePath(QStringLiteral("build")));
    env.insert(QStringLiteral("FUZZ_BUILD_DIR"), m_dir->filePath(QStringLiteral("fuzz")));
    env.insert(QStringLiteral("TYPELOOM_SANITIZED_BUILD_DIR"),
               m_dir->filePath(QStringLiteral("sanitized")));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("bash"),
                  QStringList{QString::fromUtf8(kScripts) + u'/' + script} + arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        qWarning("%s: %s", qPrintable(script), process.readAllStandardError().constData());
        return {};
    }
    QFile calls(m_dir->filePath(QStringLiteral("calls")));
    if (!calls.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(calls.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Keeps the words that start with a lower-case letter or a digit, which drops options such as -y.
// The words apt-get and install stay in, which is harmless while callers only look up package
// names. Later install calls are not read.
QStringList TestScripts::installedPackages(const QStringList &calls) const {
    for (const QString &call : calls) {
        if (call.startsWith(QLatin1String("apt-get install")))
            return call.split(u' ').filter(QRegularExpression(QStringLiteral("^[a-z0-9]")));
    }
    return {};
}

void TestScripts::runInstallsAndBuildsOnlyTheProgram_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<bool>("virtualDisplay");

    QTest::newRow("X session") << u":0"_s << QString() << false;
    QTest::newRow("Wayland session") << QString() << u"wayland-0"_s << false;
    // Without a session the program runs on an X server of its own.
    QTest::newRow("no session") << QString() << QString() << true;
}

void TestScripts::runInstallsAndBuildsOnlyTheProgram() {
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(bool, virtualDisplay);

    const QStringList calls =
        run(QStringLiteral("run.sh"), {QStringLiteral("--an-argument")},
            {{u"DISPLAY"_s, display}, {u"WAYLAND_DISPLAY"_s, waylandDisplay}});
    QVERIFY(!calls.isEmpty());
    const QStringList packages = installedPackages(calls);
    for (const QString &package : programPackages())
        QVERIFY2(packages.contains(package), qPrintable(package));
    for (const QString &package : testOnlyPackages() + packagingPackages())
        QVERIFY2(packages.contains(package) == (virtualDisplay && package == u"xvfb"_s),
                 qPrintable(package));
    QCOMPARE(packages.contains(u"xauth"_s), virtualDisplay);

    const QStringList builds = calls.filter(QStringLiteral("cmake --build"));
    QCOMPARE(builds.size(), 1);
    QVERIFY2(builds.first().endsWith(QLatin1String("--target typeloom")), qPrintable(builds[0]));
    const QString program = m_dir->filePath(u"build/src/typeloom"_s);
    if (virtualDisplay)
        QCOMPARE(calls.last(), u"xvfb-run -a "_s + program + u" --an-argument"_s);
    else
        QCOMPARE(calls.last(), QStringLiteral("typeloom --an-argument"));
}

void TestScripts::packageBuildsAndChecksTheDebianPackage_data() {
    QTest::addColumn<int>("lintianStatus");
    QTest::newRow("lintian content") << 0;
    QTest::newRow("lintian finds a fault") << 1;
}

// Only the program and its data are built for the package, which lintian
// then checks at its strictest; a fault it finds fails the command.
void TestScripts::packageBuildsAndChecksTheDebianPackage() {
    QFETCH(int, lintianStatus);

    const QString build = m_dir->filePath(u"build"_s);
    // An older package in the folder must not be taken for the new one.
    QVERIFY(writeScript(build + u"/typeloom_3.7.0_amd64.deb"_s, ""));
    const QStringList calls = run(QStringLiteral("package.sh"), {},
                                  {{u"LINTIAN_STATUS"_s, QString::number(lintianStatus)}});
    if (lintianStatus != 0) {
        QVERIFY(calls.isEmpty());
        return;
    }
    QVERIFY(!calls.isEmpty());
    const QStringList packages = installedPackages(calls);
    for (const QString &package : programPackages() + packagingPackages())
        QVERIFY2(packages.contains(package), qPrintable(package));
    for (const QString &package : testOnlyPackages())
        QVERIFY2(!packages.contains(package), qPrintable(package));

    const QStringList builds = calls.filter(QStringLiteral("cmake --build"));
    QCOMPARE(builds.size(), 1);
    QVERIFY2(builds.first().endsWith(QLatin1String("--target typeloom --target typeloom_data")),
             qPrintable(builds[0]));
    const QString deb = build + u"/typeloom_3.8.0_amd64.deb"_s;
    QCOMPARE(calls.mid(calls.indexOf(u"cpack -G DEB"_s)),
             QStringList({u"cpack -G DEB"_s, u"in "_s + build,
                          u"lintian --pedantic --display-info --fail-on error,warning "_s + deb}));
}

void TestScripts::testInstallsAndBuildsEverything() {
    const QStringList calls = run(QStringLiteral("test.sh"));
    QVERIFY(!calls.isEmpty());
    const QStringList packages = installedPackages(calls);
    for (const QString &package : programPackages() + testOnlyPackages())
        QVERIFY2(packages.contains(package), qPrintable(package));

    // Everything, once as the program is built and once sanitized; the
    // suite runs on both.
    const QStringList builds = calls.filter(QStringLiteral("cmake --build"));
    // The sanitized build is told apart by its folder, whose path appears in the logged call.
    const QStringList sanitized = builds.filter(m_dir->filePath(QStringLiteral("sanitized")));
    QVERIFY(!builds.isEmpty());
    QCOMPARE(sanitized.size(), 1);
    // A target would narrow what gets built, so neither the first build nor the sanitized one may
    // name one. Further builds may.
    for (const QString &build : {builds.first(), sanitized.first()})
        QVERIFY2(!build.contains(QLatin1String("--target")), qPrintable(build));
    // The anchor and the blank match just the calls of ctest itself, not a path or argument that
    // contains its name.
    QCOMPARE(calls.filter(QRegularExpression(QStringLiteral("^ctest "))).size(), 2);
}

QTEST_GUILESS_MAIN(TestScripts)
#include "tst_scripts.moc"
