// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/polling.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

// A Wayland compositor of a test's own: weston's headless back-end, drawing
// with pixman into memory, on a black background and without a panel, so
// that every other pixel of its screen is a client's, and without
// animations, so that a window shows as it is drawn. It runs in a runtime
// folder of its own, so parallel tests never share a socket, and is waited
// for until it accepts connections, never for a fixed time. --debug lets
// weston-screenshooter take pictures of the screen.
class WestonCompositor {
public:
    // Generous: a busy machine must not fail a test.
    static constexpr int kStartMs = 60000;
    static constexpr QRgb kBackground = 0xff000000;
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 1024;

    ~WestonCompositor() {
        if (m_weston.state() == QProcess::NotRunning)
            return;
        m_weston.terminate();
        if (!m_weston.waitForFinished(10000))
            m_weston.kill();
        m_weston.waitForFinished(10000);
    }

    // False, with weston's complaint as a warning, when it does not come up.
    [[nodiscard]] bool start() {
        if (!m_runtime.isValid() || !m_pictures.isValid() || !writeConfiguration())
            return false;
        // Wayland clients refuse a runtime folder that others may enter.
        QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner);
        m_weston.setProcessEnvironment(environment());
        // To a file: a pipe that nobody reads while the test waits could fill
        // and stop the compositor.
        m_weston.setProcessChannelMode(QProcess::MergedChannels);
        m_weston.setStandardOutputFile(logFile());
        m_weston.start(
            QStringLiteral("weston"),
            {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
             QStringLiteral("--debug"), QStringLiteral("--idle-time=0"),
             QStringLiteral("--width=%1").arg(kWidth), QStringLiteral("--height=%1").arg(kHeight),
             QStringLiteral("--socket=") + kSocket, QStringLiteral("--config=") + configFile()});
        if (!m_weston.waitForStarted(kStartMs)) {
            qWarning("weston: %s", qPrintable(m_weston.errorString()));
            return false;
        }
        const bool listening = waitUntil(kStartMs, [this] {
            if (m_weston.state() != QProcess::Running)
                return true;
            QLocalSocket probe;
            probe.connectToServer(m_runtime.filePath(kSocket));
            return probe.waitForConnected(1000);
        });
        if (listening && m_weston.state() == QProcess::Running)
            return true;
        qWarning("weston %s: %s",
                 m_weston.state() == QProcess::Running ? "never listened" : "ended",
                 log().constData());
        return false;
    }

    QByteArray log() const {
        QFile file(logFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The environment of a Wayland session on this compositor, with no X
    // display to fall back on.
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "XAUTHORITY", "WAYLAND_DEBUG"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), kSocket);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        return env;
    }

    // The whole screen as weston-screenshooter takes it; nothing when it
    // fails.
    std::optional<QImage> screenshot() const {
        QProcess shooter;
        shooter.setProcessEnvironment(environment());
        shooter.setWorkingDirectory(m_pictures.path());
        shooter.start(QStringLiteral("weston-screenshooter"), {});
        if (!shooter.waitForFinished(kStartMs) || shooter.exitStatus() != QProcess::NormalExit ||
            shooter.exitCode() != 0)
            return std::nullopt;
        QDir pictures(m_pictures.path());
        const QStringList taken = pictures.entryList({QStringLiteral("*.png")}, QDir::Files);
        if (taken.isEmpty())
            return std::nullopt;
        const QImage image(pictures.filePath(taken.constFirst()));
        for (const QString &name : taken)
            pictures.remove(name);
        return image.isNull() ? std::nullopt : std::optional(image);
    }

private:
    static constexpr auto kSocket = QLatin1StringView("wayland-test");

    QString configFile() const { return m_runtime.filePath(QStringLiteral("weston.ini")); }
    QString logFile() const { return m_runtime.filePath(QStringLiteral("weston.log")); }

    bool writeConfiguration() const {
        QFile file(configFile());
        return file.open(QIODevice::WriteOnly) &&
               file.write("[shell]\nbackground-color=0xff000000\npanel-position=none\n"
                          "startup-animation=none\nanimation=none\nclose-animation=none\n") > 0;
    }

    QProcess m_weston;
    QTemporaryDir m_runtime;
    QTemporaryDir m_pictures;
};
