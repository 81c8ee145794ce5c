#include <QDeadlineTimer>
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
    static QString startVirtualDisplay(QProcess &xvfb);
    static bool windowIsMapped(const QString &display, const QString &title);
};

QProcessEnvironment TestStartBinary::desktopEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XAUTHORITY"));
    return env;
}

// The server picks a free display itself and writes its number only once it
// accepts connections, so parallel runs never race for a display and the
// program never connects too early. Returns "" when the server fails.
QString TestStartBinary::startVirtualDisplay(QProcess &xvfb) {
    xvfb.start(QStringLiteral("Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                QStringLiteral("tcp")});
    QByteArray number;
    const QDeadlineTimer deadline(30000);
    while (!number.contains('\n') && !deadline.hasExpired()) {
        if (!xvfb.waitForReadyRead(int(deadline.remainingTime())))
            break;
        number += xvfb.readAllStandardOutput();
    }
    if (!number.contains('\n'))
        return {};
    return QLatin1Char(':') + QString::fromLatin1(number.trimmed());
}

bool TestStartBinary::windowIsMapped(const QString &display, const QString &title) {
    QProcess xwininfo;
    QProcessEnvironment env = desktopEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    xwininfo.setProcessEnvironment(env);
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    if (!xwininfo.waitForFinished(10000))
        return false;
    const QString quoted = QLatin1Char('"') + title + QLatin1Char('"');
    return QString::fromUtf8(xwininfo.readAllStandardOutput()).contains(quoted);
}

void TestStartBinary::windowAppearsUnderXvfb() {
    QProcess xvfb;
    const QString display = startVirtualDisplay(xvfb);
    QVERIFY2(!display.isEmpty(), xvfb.readAllStandardError().constData());

    QProcess program;
    QProcessEnvironment env = desktopEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TYPELOOM_BINARY_PATH), {});
    QVERIFY(program.waitForStarted(10000));

    bool mapped = false;
    const QDeadlineTimer deadline(30000);
    while (!mapped && !deadline.hasExpired() && program.state() == QProcess::Running) {
        mapped = windowIsMapped(display, QStringLiteral("Typeloom"));
        if (!mapped)
            QTest::qWait(200);
    }
    const QByteArray programErrors = program.readAllStandardError();
    program.terminate();
    program.waitForFinished(10000);
    xvfb.terminate();
    xvfb.waitForFinished(10000);
    QVERIFY2(mapped, programErrors.constData());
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
