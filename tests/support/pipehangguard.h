// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

// Lets a reader blocked on the pipe go on, with an end of file, if the test
// has not finished with it within `patience`: a guard against a hang, which
// would otherwise end only with the test's time-out, not a measure of speed.
// Where nothing may open the pipe at all, no patience lets any reader go at
// once, and says so.
class PipeHangGuard {
public:
    explicit PipeHangGuard(const QString &pipe,
                           std::chrono::milliseconds patience = std::chrono::minutes(1))
        : m_pipe(QFile::encodeName(pipe))
        , m_patience(patience)
        , m_thread([this] { guard(); }) {}
    ~PipeHangGuard() {
        {
            const std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    PipeHangGuard(const PipeHangGuard &) = delete;
    PipeHangGuard &operator=(const PipeHangGuard &) = delete;

    // Whether a reader of the program's had to be let go.
    bool released() const { return m_released; }

private:
    void guard() {
        std::unique_lock lock(m_mutex);
        const auto finished = [this] { return m_finished; };
        if (m_changed.wait_for(lock, m_patience, finished))
            return;
        // Opening it for writing, which succeeds only while a reader has it
        // open, wakes a reader blocked in its open; closing it again ends what
        // that reader reads.
        do {
            const int fd = ::open(m_pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_released = true;
                ::close(fd);
            }
        } while (!m_changed.wait_for(lock, std::chrono::milliseconds(100), finished));
    }

    QByteArray m_pipe;
    std::chrono::milliseconds m_patience;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_finished = false;
    std::atomic<bool> m_released = false;
    std::thread m_thread;
};
