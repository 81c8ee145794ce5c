// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/virtualdisplay.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The real program's command line: help and version answer without any
// display, Qt's own options reach Qt, and anything else unknown is refused
// once Qt has taken its own.
namespace {
// Stands in an argument for the virtual display's name.
constexpr auto kDisplayName = "@display";

QStringList args(std::initializer_list<const char *> list) {
    QStringList arguments;
    for (const char *argument : list)
        arguments.append(QString::fromLatin1(argument));
    return arguments;
}
} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();
    void unknownArgumentsAreRefused_data();
    void unknownArgumentsAreRefused();
    void qtOptionsReachQt_data();
    void qtOptionsReachQt();

private:
    struct Result {
        int exitCode = -1;
        QString out;
        QString err;
    };
    static Result run(const QStringList &arguments, bool display, const QString &language = {});

    VirtualDisplay m_display;
};

void TestCommandLine::initTestCase() {
    QVERIFY(m_display.start());
}

TestCommandLine::Result TestCommandLine::run(const QStringList &arguments, bool display,
                                             const QString &language) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    // Without a display the program cannot open a window; offscreen stands
    // in for one where the arguments are judged after Qt took its own.
    if (display)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!language.isEmpty())
        env.insert(QStringLiteral("LANGUAGE"), language);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TYPELOOM_BINARY_PATH), arguments);
    Result result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

void TestCommandLine::helpAndVersionNeedNoDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected"); // a line that stdout must hold
    QTest::addColumn<QString>("language");

    QTest::newRow("--version") << args({"--version"}) << QStringLiteral("Typeloom 3.8.0")
                               << QString();
    QTest::newRow("-v") << args({"-v"}) << QStringLiteral("Typeloom 3.8.0") << QString();
    QTest::newRow("--help") << args({"--help"})
                            << QStringLiteral("  -v, --version  Show the program's name and "
                                              "version and exit.")
                            << QString();
    QTest::newRow("-h") << args({"-h"})
                        << QStringLiteral("Browse, preview and compare the installed fonts.")
                        << QString();
    QTest::newRow("--help names the files")
        << args({"--help"}) << QStringLiteral("Arguments:") << QString();
    QTest::newRow("-version") << args({"-version"}) << QStringLiteral("Typeloom 3.8.0")
                              << QString();
    QTest::newRow("-help") << args({"-help"})
                           << QStringLiteral("Browse, preview and compare the installed fonts.")
                           << QString();
    // Answered before the window system is opened, yet in the user's
    // language, Qt's own words included.
    QTest::newRow("--help in German")
        << args({"--help"})
        << QStringLiteral("Installierte Schriftarten durchsehen, in der Vorschau zeigen und "
                          "vergleichen.")
        << QStringLiteral("de");
    QTest::newRow("Qt's words in German")
        << args({"--help"}) << QStringLiteral("Optionen:") << QStringLiteral("de");
    QTest::newRow("-h in Japanese")
        << args({"-h"}) << QStringLiteral("  -h, --help     このヘルプを表示して終了します。")
        << QStringLiteral("ja");
    // The window system's options are not known before it is opened.
    QTest::newRow("beside a Qt option")
        << args({"-style", "Fusion", "--version"}) << QStringLiteral("Typeloom 3.8.0") << QString();
    QTest::newRow("beside a Qt option and its value")
        << args({"-qwindowtitle", "Fonts", "-v"}) << QStringLiteral("Typeloom 3.8.0") << QString();
}

void TestCommandLine::helpAndVersionNeedNoDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QFETCH(QString, language);
    const Result result = run(arguments, false, language);
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QVERIFY2(result.out.split(QLatin1Char('\n')).contains(expected), qPrintable(result.out));
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
}

void TestCommandLine::unknownArgumentsAreRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("language");

    QTest::newRow("unknown option") << args({"--fonts"}) << QStringLiteral("fonts") << QString();
    QTest::newRow("one dash, unknown") << args({"-fonts"}) << QStringLiteral("fonts") << QString();
    // Not one-letter options run together: neither help nor version.
    QTest::newRow("one dash, holding h and v")
        << args({"-hv"}) << QStringLiteral("hv") << QString();
}

void TestCommandLine::unknownArgumentsAreRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(QString, language);
    const Result result = run(arguments, true, language);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains(error), qPrintable(result.err));
    QVERIFY(result.out.isEmpty());
}

void TestCommandLine::qtOptionsReachQt_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("title"); // of the window that shows
    QTest::addColumn<QString>("said");  // what Qt says of the option, if anything
    // Changes to the desktop's environment: NAME=value, or NAME= to unset.
    QTest::addColumn<QStringList>("environment");

    const QString typeloom = QStringLiteral("Typeloom");
    const QString platforms =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    const QString sheet = QStringLiteral(TYPELOOM_TEST_DATA_DIR "/commandline/plain.qss");
    // QGuiApplication's, each with a value where it takes one. Where Qt's
    // doing shows, the row shows it: the window system and the display named
    // on the command line win over the environment's, the first window takes
    // the title, and the count of widgets is said at the end.
    const QStringList offscreen = args({"QT_QPA_PLATFORM=offscreen"});
    QTest::newRow("-platform") << args({"-platform", "xcb"}) << typeloom << QString() << offscreen;
    QTest::newRow("--platform") << args({"--platform", "xcb"}) << typeloom << QString()
                                << offscreen;
    QTest::newRow("-platformpluginpath")
        << QStringList{QStringLiteral("-platformpluginpath"), platforms} << typeloom << QString()
        << QStringList();
    QTest::newRow("-platformtheme")
        << args({"-platformtheme", "gtk3"}) << typeloom << QString() << QStringList();
    QTest::newRow("-plugin") << args({"-plugin", "none"}) << typeloom << QString() << QStringList();
    QTest::newRow("-qmljsdebugger=")
        << args({"-qmljsdebugger=port:1234"}) << typeloom << QString() << QStringList();
    QTest::newRow("-qwindowgeometry")
        << args({"-qwindowgeometry", "700x500+20+20"}) << typeloom << QString() << QStringList();
    QTest::newRow("-qwindowicon") << args({"-qwindowicon", "none.png"}) << typeloom << QString()
                                  << QStringList();
    QTest::newRow("-qwindowtitle")
        << args({"-qwindowtitle", "-v"}) << QStringLiteral("-v") << QString() << QStringList();
    QTest::newRow("-reverse") << args({"-reverse"}) << typeloom << QString() << QStringList();
    QTest::newRow("-session") << args({"-session", "typeloom-test"}) << typeloom << QString()
                              << QStringList();
    QTest::newRow("-display") << args({"-display", kDisplayName}) << typeloom << QString()
                              << args({"DISPLAY="});
    QTest::newRow("-geometry") << args({"-geometry", "700x500+20+20"}) << typeloom << QString()
                               << QStringList();
    // QApplication's.
    QTest::newRow("-style") << args({"-style", "Fusion"}) << typeloom << QString() << QStringList();
    QTest::newRow("-style=") << args({"-style=Fusion"}) << typeloom << QString() << QStringList();
    QTest::newRow("-stylesheet") << QStringList{QStringLiteral("-stylesheet"), sheet} << typeloom
                                 << QString() << QStringList();
    QTest::newRow("-stylesheet=") << QStringList{QStringLiteral("-stylesheet=") + sheet} << typeloom
                                  << QString() << QStringList();
    QTest::newRow("-widgetcount") << args({"-widgetcount"}) << typeloom
                                  << QStringLiteral("Widgets left:") << QStringList();
}

// Each option goes to Qt, which acts on it: the window opens, not the help
// or the version, and the program ends normally when the session ends.
void TestCommandLine::qtOptionsReachQt() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, title);
    QFETCH(QString, said);
    QFETCH(QStringList, environment);
    arguments.replaceInStrings(QLatin1String(kDisplayName), m_display.name());

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment env = m_display.environment();
    for (const QString &change : environment) {
        const qsizetype equals = change.indexOf(QLatin1Char('='));
        if (equals + 1 == change.size())
            env.remove(change.left(equals));
        else
            env.insert(change.left(equals), change.mid(equals + 1));
    }
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TYPELOOM_BINARY_PATH), arguments);
    QVERIFY(program.waitForStarted(VirtualDisplay::kStartMs));
    const bool shown = waitUntil(VirtualDisplay::kStartMs, [&] {
        if (program.state() != QProcess::Running)
            return true;
        const std::optional<QString> info =
            m_display.run(QStringLiteral("xwininfo"), {QStringLiteral("-name"), title});
        return info && info->contains(QLatin1String("IsViewable"));
    });
    const bool running = program.state() == QProcess::Running;
    if (running) {
        program.terminate();
        QVERIFY(program.waitForFinished(VirtualDisplay::kStartMs));
    }
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(shown && running, qPrintable(out + err));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, qPrintable(err));
    QVERIFY2(out.isEmpty(), qPrintable(out));
    QVERIFY2(said.isEmpty() || err.contains(said), qPrintable(err));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
