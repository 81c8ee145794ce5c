#include <QProcess>
#include <QTest>

// Starts the real program the way a user does, under a virtual X server.
class TestStartBinary : public QObject {
    Q_OBJECT
private slots:
    void windowAppearsUnderXvfb();
    void withoutDisplayExplainsAndFails();

private:
    static QProcessEnvironment desktopEnvironment();
};

QProcessEnvironment TestStartBinary::desktopEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

void TestStartBinary::windowAppearsUnderXvfb() {
    // Waits until a top-level window titled "Typeloom" is mapped, then closes
    // the program; the script fails if the window never shows.
    const QString script = QStringLiteral("\"$1\" & app=$!\n"
                                          "for i in $(seq 1 150); do\n"
                                          "  if xwininfo -root -tree | grep -q '\"Typeloom\"'; "
                                          "then kill $app; wait $app; exit 0; fi\n"
                                          "  sleep 0.2\n"
                                          "done\n"
                                          "kill $app; exit 1\n");
    QProcess process;
    process.setProcessEnvironment(desktopEnvironment());
    process.start(QStringLiteral("xvfb-run"),
                  {QStringLiteral("-a"), QStringLiteral("-s"),
                   QStringLiteral("-screen 0 1280x1024x24"), QStringLiteral("sh"),
                   QStringLiteral("-c"), script, QStringLiteral("sh"),
                   QStringLiteral(TYPELOOM_BINARY_PATH)});
    QVERIFY2(process.waitForFinished(60000), "xvfb-run did not finish");
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             process.readAllStandardError().constData());
}

void TestStartBinary::withoutDisplayExplainsAndFails() {
    QProcessEnvironment env = desktopEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TYPELOOM_BINARY_PATH), {});
    QVERIFY(process.waitForFinished(30000));
    QVERIFY(process.exitCode() != 0);
    const QString error = QString::fromUtf8(process.readAllStandardError()).trimmed();
    QVERIFY2(error.contains(QLatin1String("graphical session")), qPrintable(error));
    QVERIFY2(error.count(QLatin1Char('\n')) == 0, qPrintable(error));
}

QTEST_GUILESS_MAIN(TestStartBinary)
#include "tst_startbinary.moc"
