// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <csignal>

class QSocketNotifier;

namespace Typeloom {

// Turns the signals that end a desktop session (SIGTERM from kill and
// shutdown, SIGHUP from a logout) into a Qt signal on the main thread, so the
// program can close its window the normal way instead of dying on the spot.
//
// The handler itself only writes the signal number into a socket pair, which
// is safe inside a handler; the reading end is watched by the event loop.
// Only one object at a time can listen.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // Installs the handlers. A signal that was ignored when the program
    // started (as under nohup) stays ignored.
    bool listen();
    QString errorString() const { return m_errorString; }

Q_SIGNALS:
    void terminationRequested(int signalNumber);

private:
    static constexpr std::array<int, 2> kSignals{SIGTERM, SIGHUP};

    void readPendingSignals();
    void installHandlers();
    void restoreHandlers();

    int m_readEnd = -1;
    int m_writeEnd = -1;
    QSocketNotifier *m_notifier = nullptr;
    std::array<struct sigaction, kSignals.size()> m_previous{};
    std::array<bool, kSignals.size()> m_installed{};
    QString m_errorString;
};

} // namespace Typeloom
