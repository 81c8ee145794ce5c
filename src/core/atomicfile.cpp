#include "core/atomicfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Links deeper than this are a loop, or as good as one.
constexpr int kMaxLinkDepth = 40;

bool fail(QString *errorString, const QString &reason) {
    if (errorString)
        *errorString = reason;
    return false;
}

// The path that the chain of symbolic links starting at path finally names,
// whether or not a file is there; nullopt for a loop.
std::optional<QString> finalTarget(const QString &path) {
    QFileInfo info(path);
    for (int depth = 0; depth < kMaxLinkDepth && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    if (info.isSymLink())
        return std::nullopt;
    return info.filePath();
}

// The bytes go straight to the descriptor, so that a failing write gives
// its own reason ("No space left on device", "File too large") rather than
// the "Unknown error" of a buffered flush. The sync can fail in turn; the
// temporary file is kept only when every step got its bytes onto the disk.
bool writeAndSync(QSaveFile &file, const QByteArray &bytes, QString *errorString) {
    const int fd = file.handle();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return fail(errorString, qt_error_string(wrote < 0 ? errno : EIO));
        done += wrote;
    }
    // EINVAL: a file system that cannot sync at all; its writes were checked.
    if (::fsync(fd) != 0 && errno != EINVAL)
        return fail(errorString, qt_error_string(errno));
    return true;
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *errorString) {
    const std::optional<QString> target = finalTarget(path);
    if (!target)
        return fail(errorString, qt_error_string(ELOOP));
    // Renaming over a device, a pipe or a folder would replace it, or what it
    // stands for, with a plain file.
    const QFileInfo existing(*target);
    if (existing.exists() && !existing.isFile())
        return fail(errorString, QStringLiteral("%1 is not a regular file").arg(*target));

    QSaveFile file(*target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(errorString, file.errorString());
    if (!writeAndSync(file, bytes, errorString)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return fail(errorString, file.errorString());
    return true;
}

std::optional<QByteArray> readWholeFile(const QString &path) {
    const GuardedFile file(path);
    return file.isOpen() ? file.readAll() : std::nullopt;
}
