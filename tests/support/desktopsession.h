// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/virtualdisplay.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// A desktop of the test's own for the real program: a virtual X server and a
// session bus of its own, each waited for until it reports that it is ready,
// never for a fixed time. Everything it started is ended with it.
class DesktopSession {
public:
    DesktopSession() = default;
    DesktopSession(const DesktopSession &) = delete;
    DesktopSession &operator=(const DesktopSession &) = delete;
    ~DesktopSession() {
        if (m_bus.state() == QProcess::NotRunning)
            return;
        m_bus.terminate();
        if (!m_bus.waitForFinished(10000))
            m_bus.kill();
        m_bus.waitForFinished(10000);
    }

    bool startDisplay(const QString &screen = QStringLiteral("1280x1024x24")) {
        return m_display.start(screen) || fail(QStringLiteral("Xvfb did not start"));
    }

    // The bus prints its address once it accepts connections. Services such
    // as the accessibility bus are started on it when first asked for.
    bool startSessionBus() {
        if (!m_runtime.isValid())
            return fail(QStringLiteral("no runtime folder"));
        QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner);
        m_bus.setProcessEnvironment(environment());
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--print-address=1")});
        const QByteArray address = firstLine(m_bus);
        if (address.isEmpty())
            return fail(QStringLiteral("dbus-daemon: ") +
                        QString::fromLocal8Bit(m_bus.readAllStandardError()));
        m_busAddress = QString::fromLatin1(address);
        return true;
    }

    QString display() const { return m_display.name(); }
    QString errorString() const { return m_error; }

    // The environment of a program on this desktop: the X display, the bus
    // when there is one, and all of its storage in the session's own home.
    QProcessEnvironment environment() const {
        QProcessEnvironment env = m_display.name().isEmpty()
                                      ? QProcessEnvironment::systemEnvironment()
                                      : m_display.environment();
        for (const char *name : {"DBUS_SESSION_BUS_ADDRESS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"})
            env.remove(QString::fromLatin1(name));
        if (!m_busAddress.isEmpty())
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        return env;
    }

private:
    static QByteArray firstLine(QProcess &process) {
        if (!process.waitForStarted(30000))
            return {};
        QByteArray output;
        const QDeadlineTimer deadline(60000);
        while (!output.contains('\n') && !deadline.hasExpired() &&
               process.state() == QProcess::Running) {
            if (process.waitForReadyRead(int(qMin<qint64>(deadline.remainingTime(), 1000))))
                output += process.readAllStandardOutput();
        }
        output += process.readAllStandardOutput();
        return output.contains('\n') ? output.left(output.indexOf('\n')).trimmed() : QByteArray();
    }

    bool fail(const QString &error) {
        m_error = error;
        return false;
    }

    VirtualDisplay m_display;
    QProcess m_bus;
    QTemporaryDir m_home;
    QTemporaryDir m_runtime;
    QString m_busAddress;
    QString m_error;
};
