// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/terminationsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace Typeloom {

namespace {
// Read by the handler, which may run on any thread at any moment; set before
// the handlers are installed and cleared after they are removed.
volatile std::sig_atomic_t g_writeEnd = -1;

void forwardSignal(int signalNumber) {
    const int savedErrno = errno;
    const char byte = char(signalNumber);
    // Never blocks and never raises SIGPIPE. When the socket is full, earlier
    // requests are still waiting there, so losing this one changes nothing.
    (void)::send(g_writeEnd, &byte, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
    errno = savedErrno;
}
} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent) {}

TerminationSignals::~TerminationSignals() {
    if (!m_notifier)
        return;
    // Handlers go first, so none can write to a socket that is closed.
    restoreHandlers();
    g_writeEnd = -1;
    ::close(m_readEnd);
    ::close(m_writeEnd);
}

bool TerminationSignals::listen() {
    if (m_notifier)
        return true;
    if (g_writeEnd != -1) {
        m_errorString = tr("Termination signals are already being caught elsewhere.");
        return false;
    }
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0) {
        m_errorString = tr("Cannot catch termination signals: %1")
                            .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    m_readEnd = ends[0];
    m_writeEnd = ends[1];
    g_writeEnd = m_writeEnd;
    m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPendingSignals);
    installHandlers();
    return true;
}

void TerminationSignals::installHandlers() {
    struct sigaction action {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], nullptr, &m_previous[i]);
        if (m_previous[i].sa_handler == SIG_IGN)
            continue;
        sigaction(kSignals[i], &action, nullptr);
        m_installed[i] = true;
    }
}

void TerminationSignals::restoreHandlers() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (m_installed[i])
            sigaction(kSignals[i], &m_previous[i], nullptr);
        m_installed[i] = false;
    }
}

void TerminationSignals::readPendingSignals() {
    char numbers[16];
    for (;;) {
        const ssize_t count = ::read(m_readEnd, numbers, sizeof numbers);
        if (count < 0 && errno == EINTR)
            continue;
        // Zero or EAGAIN: every waiting request has been read.
        if (count <= 0)
            return;
        for (ssize_t i = 0; i < count; ++i)
            Q_EMIT terminationRequested(numbers[i]);
    }
}

} // namespace Typeloom
