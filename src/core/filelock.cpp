// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/filelock.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace Typeloom {

namespace {
// A copy holds the lock only while it reads and writes one small file.
constexpr int kLockWaitMilliseconds = 10000;
// A lock file whose owner cannot be told, because the copy was killed before
// it wrote its process id into the file, counts as left behind after this
// long. A running holder keeps its lock however old it is: it also holds a
// lock on the open file, which the take-over needs.
constexpr int kStaleLockMilliseconds = 2000;
// About as much as QLockFile writes into its file: a process id, the
// program's name and the host's name.
constexpr qsizetype kLockFileBytes = 64;

// QLockFile tells only that it could not make its file, never why. Making a
// file of the same size beside it, as it does, finds the reason: a full disk,
// a file size limit, a read-only folder, a folder without permission.
QString whyNoLockFile(const QString &lockPath) {
    QByteArray name = QFile::encodeName(lockPath) + ".XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return qt_error_string(errno);
    const QByteArray bytes(kLockFileBytes, '\n');
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    const int writeError = errno;
    ::close(fd);
    ::unlink(name.constData());
    if (!written)
        return qt_error_string(writeError == 0 ? EIO : writeError);
    // It could be made now: whatever stood in the way has passed.
    return QCoreApplication::translate("FileLock", "its lock file cannot be made");
}
} // namespace

std::unique_ptr<QLockFile> lockForUpdate(const QString &path, QString *errorString) {
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    lock->setStaleLockTime(kStaleLockMilliseconds);
    if (lock->tryLock(kLockWaitMilliseconds))
        return lock;
    if (errorString) {
        *errorString = lock->error() == QLockFile::LockFailedError
                           ? QCoreApplication::translate(
                                 "FileLock", "another copy of the program holds its lock")
                           : whyNoLockFile(path + QStringLiteral(".lock"));
    }
    return nullptr;
}

} // namespace Typeloom
