// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/polling.h"

#include <QDeadlineTimer>
#include <QFile>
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
// waits on readiness, never on time. It never resets: by default a server
// resets when its last client leaves and refuses whoever connects meanwhile,
// so a window manager starting while a short-lived client ends could find no
// display.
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
        // Its complaints go to a file, for the same reason as the window
        // manager's below.
        if (!m_scratch.isValid())
            return false;
        const QString log = m_scratch.filePath(QStringLiteral("Xvfb.log"));
        m_server.setStandardErrorFile(log);
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-noreset"), QStringLiteral("-screen"), QStringLiteral("0"),
                        screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QByteArray number;
        const QDeadlineTimer deadline(kStartMs);
        while (!number.contains('\n') && !deadline.hasExpired()) {
            if (!m_server.waitForReadyRead(int(deadline.remainingTime())))
                break;
            number += m_server.readAllStandardOutput();
        }
        if (!number.contains('\n')) {
            QFile output(log);
            qWarning("Xvfb: %s",
                     output.open(QIODevice::ReadOnly) ? output.readAll().constData() : "");
            return false;
        }
        m_name = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
        return true;
    }

    // Starts openbox, with settings of its own, and waits until it has
    // finished starting. Openbox claims the screen (and names itself on the
    // root window) before it loads its theme, whose fonts it may first have to
    // scan into fontconfig's cache: in a fresh build folder, under load, that
    // takes a while, and a window mapped in between is never managed. Only the
    // command it runs once it has started tells that it manages the screen.
    [[nodiscard]] bool startWindowManager() {
        if (!m_scratch.isValid())
            return false;
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("HOME"), m_scratch.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_scratch.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_scratch.filePath(QStringLiteral("cache")));
        m_windowManager.setProcessEnvironment(env);
        // To a file: a pipe that nobody reads while the test waits on a client
        // could fill and stop the window manager.
        const QString log = m_scratch.filePath(QStringLiteral("openbox.log"));
        m_windowManager.setProcessChannelMode(QProcess::MergedChannels);
        m_windowManager.setStandardOutputFile(log);
        const QString started = m_scratch.filePath(QStringLiteral("openbox-started"));
        m_windowManager.start(QStringLiteral("openbox"),
                              {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                               QStringLiteral("touch '%1'").arg(started)});
        if (!m_windowManager.waitForStarted(kStartMs)) {
            qWarning("openbox: %s", qPrintable(m_windowManager.errorString()));
            return false;
        }
        const bool managing = waitUntil(kStartMs, [&] {
            return m_windowManager.state() == QProcess::NotRunning || QFile::exists(started);
        });
        if (managing && m_windowManager.state() == QProcess::Running)
            return true;
        QFile output(log);
        const QByteArray said = output.open(QIODevice::ReadOnly) ? output.readAll() : QByteArray();
        qWarning("openbox %s; it said: %s",
                 m_windowManager.state() == QProcess::Running ? "never finished starting" : "ended",
                 said.constData());
        return false;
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
    std::optional<QString> run(const QString &program, const QStringList &arguments,
                               int timeoutMs = kStartMs) const {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(program, arguments);
        if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(process.readAllStandardOutput());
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
    QTemporaryDir m_scratch;
    QString m_name;
};
