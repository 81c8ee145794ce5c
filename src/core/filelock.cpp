#include "core/filelock.h"

namespace {
// A copy holds the lock only while it reads and writes one small file.
constexpr int kLockWaitMilliseconds = 10000;
// A lock file whose owner cannot be told, because the copy was killed before
// it wrote its process id into the file, counts as left behind after this
// long. A running holder keeps its lock however old it is: it also holds a
// lock on the open file, which the take-over needs.
constexpr int kStaleLockMilliseconds = 2000;
} // namespace

std::unique_ptr<QLockFile> lockForUpdate(const QString &path, QString *errorString) {
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    lock->setStaleLockTime(kStaleLockMilliseconds);
    if (lock->tryLock(kLockWaitMilliseconds))
        return lock;
    if (errorString) {
        *errorString = lock->error() == QLockFile::LockFailedError
                           ? QStringLiteral("another copy of the program holds its lock")
                           : QStringLiteral("its lock file cannot be made");
    }
    return nullptr;
}
