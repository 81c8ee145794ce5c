// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/guardedfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Typeloom {

namespace {

constexpr qint64 kReadChunk = qint64(1) << 20;

void setReason(QString *errorString, const QString &reason) {
    if (errorString)
        *errorString = reason;
}

qint64 nanoseconds(const struct timespec &time) {
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// Why a file of this kind is refused, or an empty text for a regular file
// within the limit.
QString refusal(const struct stat &status, qint64 maxSize) {
    if (S_ISDIR(status.st_mode))
        return QCoreApplication::translate("GuardedFile", "It is a folder, not a file.");
    if (!S_ISREG(status.st_mode))
        return QCoreApplication::translate("GuardedFile", "It is not a regular file.");
    if (status.st_size > maxSize)
        return QCoreApplication::translate("GuardedFile", "It is too large (more than %1 MB).")
            .arg(maxSize >> 20);
    return {};
}

} // namespace

GuardedFile::GuardedFile(const QString &path, qint64 maxSize)
    : m_maxSize(maxSize) {
    if (path.isEmpty()) {
        m_errorString = qt_error_string(ENOENT);
        return;
    }
    // Opened without waiting: a pipe would otherwise block the open until
    // some writer came along. What the descriptor leads to is checked from
    // the descriptor itself, so nothing can be swapped in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m_errorString = qt_error_string(errno);
        return;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        m_errorString = qt_error_string(errno);
        ::close(fd);
        return;
    }
    m_errorString = refusal(status, maxSize);
    if (!m_errorString.isEmpty()) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_stamp = {quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
               nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

GuardedFile::~GuardedFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

GuardedFile::GuardedFile(GuardedFile &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_stamp(other.m_stamp)
    , m_maxSize(other.m_maxSize)
    , m_errorString(std::move(other.m_errorString)) {}

GuardedFile &GuardedFile::operator=(GuardedFile &&other) noexcept {
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_stamp = other.m_stamp;
        m_maxSize = other.m_maxSize;
        m_errorString = std::move(other.m_errorString);
    }
    return *this;
}

std::optional<QByteArray> GuardedFile::readAt(qint64 offset, qint64 length) const {
    if (m_fd < 0 || offset < 0 || length < 0)
        return std::nullopt;
    QByteArray bytes(qsizetype(qMin(length, m_maxSize + 1)), Qt::Uninitialized);
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t got =
            ::pread(m_fd, bytes.data() + done, size_t(bytes.size() - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        done += got;
    }
    bytes.truncate(qsizetype(done));
    return bytes;
}

std::optional<QByteArray> GuardedFile::readAll() const {
    if (m_fd < 0)
        return std::nullopt;
    // Read into one buffer the size the file had when opened, one byte
    // longer to see the end; a file that grew since is read on in chunks, up
    // to one byte past the limit, so that it is refused rather than read
    // without end.
    QByteArray bytes(qsizetype(qBound<qint64>(0, m_stamp.size, m_maxSize) + 1), Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > m_maxSize)
                return std::nullopt;
            bytes.resize(qsizetype(qMin(done + kReadChunk, m_maxSize + 1)));
        }
        const ssize_t got =
            ::pread(m_fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        done += got;
    }
    bytes.truncate(qsizetype(done));
    return bytes;
}

bool isOpenableFile(const QString &path, QString *errorString, qint64 maxSize) {
    const GuardedFile file(path, maxSize);
    if (!file.isOpen())
        setReason(errorString, file.errorString());
    return file.isOpen();
}

namespace {
// The writer replaces a file by renaming a new one over it, so the folder
// must take a new file whether or not one is there already.
bool folderTakesNewFiles(const QString &folder, QString *errorString) {
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0)
        return true;
    setReason(errorString, qt_error_string(errno));
    return false;
}
} // namespace

bool isWritableFileTarget(const QString &path, QString *errorString) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        if (errno != ENOENT) {
            setReason(errorString, qt_error_string(errno));
            return false;
        }
        // Nothing there yet: the folder must exist and take a new file.
        return folderTakesNewFiles(QFileInfo(path).absolutePath(), errorString);
    }
    if (S_ISDIR(status.st_mode)) {
        setReason(errorString,
                  QCoreApplication::translate("GuardedFile", "It is a folder, not a file."));
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        setReason(errorString,
                  QCoreApplication::translate("GuardedFile", "It is not a regular file."));
        return false;
    }
    // A link is followed to the file it leads to, which is what is replaced.
    return folderTakesNewFiles(QFileInfo(QFileInfo(path).canonicalFilePath()).absolutePath(),
                               errorString);
}

} // namespace Typeloom
