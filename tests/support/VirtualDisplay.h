#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

// An X server of a test's own, with a window manager on it when asked. The
// server picks a free display itself and names it only once it accepts
// connections, so parallel tests never race for a display, and everything
// waits on readiness, never on time.
class VirtualDisplay {
public:
    // Generous: a busy machine must not fail a test.
    static constexpr int kStartMs = 60000;

    ~VirtualDisplay() {
        stop(m_windowManager);
        stop(m_server);
    }

    // False, with the server's complaint as a warning, when it does not come up.
    [[nodiscard]] bool start(const QString &screen = QStringLiteral("1280x1024x24")) {
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-screen"), QStringLiteral("0"), screen,
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QByteArray number;
        const QDeadlineTimer deadline(kStartMs);
        while (!number.contains('\n') && !deadline.hasExpired()) {
            if (!m_server.waitForReadyRead(int(deadline.remainingTime())))
                break;
            number += m_server.readAllStandardOutput();
        }
        if (!number.contains('\n')) {
            qWarning("Xvfb: %s", m_server.readAllStandardError().constData());
            return false;
        }
        m_name = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
        return true;
    }

    // Starts openbox, with settings of its own, and waits until it manages
    // the screen.
    [[nodiscard]] bool startWindowManager() {
        if (!m_wmHome.isValid())
            return false;
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("HOME"), m_wmHome.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_wmHome.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_wmHome.filePath(QStringLiteral("cache")));
        m_windowManager.setProcessEnvironment(env);
        m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!m_windowManager.waitForStarted(kStartMs))
            return false;
        const bool managing = waitUntil(kStartMs, [this] {
            const std::optional<QString> check =
                run(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
            return check && check->contains(QLatin1String("window id"));
        });
        if (!managing)
            qWarning("openbox: %s", m_windowManager.readAllStandardError().constData());
        return managing;
    }

    QString name() const { return m_name; }

    // The environment of a desktop session on this display.
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("XAUTHORITY"));
        env.insert(QStringLiteral("DISPLAY"), m_name);
        return env;
    }

    // Runs an X client to its end on this display: its output, or nothing
    // when it fails.
    std::optional<QString> run(const QString &program, const QStringList &arguments) const {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(program, arguments);
        if (!process.waitForFinished(kStartMs) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // Polls `condition` until it holds or `timeoutMs` has passed.
    static bool waitUntil(int timeoutMs, const std::function<bool()> &condition) {
        const QDeadlineTimer deadline(timeoutMs);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QTest::qWait(50);
        }
        return true;
    }

private:
    static void stop(QProcess &process) {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(10000))
            process.kill();
        process.waitForFinished(10000);
    }

    QProcess m_server;
    QProcess m_windowManager;
    QTemporaryDir m_wmHome;
    QString m_name;
};
