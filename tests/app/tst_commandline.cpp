#include <QProcess>
#include <QTest>

// The real program's command line: help and version answer without any
// display, anything else unknown is refused once Qt has taken its own options.
namespace {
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
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();
    void unknownArgumentsAreRefused_data();
    void unknownArgumentsAreRefused();

private:
    struct Result {
        int exitCode = -1;
        QString out;
        QString err;
    };
    static Result run(const QStringList &arguments, bool display, const QString &language = {});
};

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

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
