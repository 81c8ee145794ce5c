// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <linux/capability.h>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

// Small file helpers shared by the storage and component tests.
namespace testFiles {

inline bool writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Root ignores file permissions, so permission tests cannot fail for it.
inline bool permissionsAreEnforced() {
    return geteuid() != 0;
}

// While it lives, the calling thread is held to file permissions even as
// root: root's two capabilities that override them are taken out of its
// effective set, and given back at the end. isActive() is false when that
// cannot be done.
class PermissionsObeyed {
public:
    PermissionsObeyed() {
        if (geteuid() != 0) {
            m_active = true;
            return;
        }
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct held[2] = {m_saved[0], m_saved[1]};
        held[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        m_dropped = ::syscall(SYS_capset, &m_header, held) == 0;
        m_active = m_dropped;
    }
    ~PermissionsObeyed() {
        if (m_dropped)
            (void)::syscall(SYS_capset, &m_header, m_saved);
    }
    PermissionsObeyed(const PermissionsObeyed &) = delete;
    PermissionsObeyed &operator=(const PermissionsObeyed &) = delete;
    bool isActive() const { return m_active; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
    bool m_active = false;
};

// What is at path itself, a link not followed: "file", "folder", "link",
// "pipe", "device", "other" or "missing".
inline QString fileKind(const QString &path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("missing");
    switch (status.st_mode & S_IFMT) {
    case S_IFREG:
        return QStringLiteral("file");
    case S_IFDIR:
        return QStringLiteral("folder");
    case S_IFLNK:
        return QStringLiteral("link");
    case S_IFIFO:
        return QStringLiteral("pipe");
    case S_IFCHR:
    case S_IFBLK:
        return QStringLiteral("device");
    default:
        return QStringLiteral("other");
    }
}

inline bool makePipe(const QString &path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A character device that works like /dev/null, made among the test's own
// files so that nothing of the system is at stake; only root may make one.
inline bool makeNullDevice(const QString &path) {
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

// A file of size bytes that begins with head and takes almost no disk space.
inline bool makeSparseFile(const QString &path, qint64 size, const QByteArray &head = {}) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(head) == head.size() && file.resize(size);
}

// How far the process's peak memory use grew while run ran, in bytes. Only a
// new peak counts, so a run can never seem to use more than it did.
template <typename Run> qint64 peakMemoryGrowth(Run run) {
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    run();
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    return qint64(after.ru_maxrss - before.ru_maxrss) * 1024;
}

// Frees a reader stuck opening the named pipe at path: once `patience` has
// passed, it opens the pipe's writing end, so the reader's open returns and
// the test fails where it would otherwise hang. rescued() tells whether it
// had to.
class PipeRescue {
public:
    explicit PipeRescue(const QString &path,
                        std::chrono::seconds patience = std::chrono::seconds(30))
        : m_thread([this, name = QFile::encodeName(path), patience] {
            std::unique_lock lock(m_mutex);
            if (m_done.wait_for(lock, patience, [this] { return m_finished; }))
                return;
            while (!m_done.wait_for(lock, std::chrono::milliseconds(100),
                                    [this] { return m_finished; })) {
                const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    m_rescued = true;
                    ::close(fd);
                }
            }
        }) {}
    ~PipeRescue() {
        {
            const std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

    bool rescued() const { return m_rescued; }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::atomic<bool> m_rescued = false;
    std::thread m_thread;
};

} // namespace testFiles
