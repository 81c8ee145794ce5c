// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/atomicfile.h"

#include "core/filelock.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Typeloom {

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

// QSaveFile falls back to a named temporary, the file's name followed by
// QTemporaryFile's ".XXXXXX", whose six places it fills with ASCII letters.
constexpr qsizetype kTemporarySuffixLength = 6;

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isTemporaryName(const QString &name, const QString &fileName) {
    if (name.size() != fileName.size() + 1 + kTemporarySuffixLength ||
        !name.startsWith(fileName + u'.'))
        return false;
    const QStringView suffix = QStringView(name).last(kTemporarySuffixLength);
    return std::all_of(suffix.begin(), suffix.end(), isAsciiLetter);
}

QStringList leftTemporaries(const QString &path) {
    const QFileInfo info(path);
    const QDir folder = info.absoluteDir();
    QStringList found;
    // Matched by name here rather than by a wildcard filter, which would
    // compile a regular expression at every start.
    QDirIterator candidates(folder.path(),
                            QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    while (candidates.hasNext()) {
        const QString candidate = candidates.next();
        const QString name = candidates.fileName();
        struct stat status {};
        if (isTemporaryName(name, info.fileName()) &&
            ::lstat(QFile::encodeName(candidate).constData(), &status) == 0 &&
            S_ISREG(status.st_mode))
            found.append(candidate);
    }
    return found;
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

bool removeLeftTemporaries(const QString &path, QString *errorString) {
    // Looked for first without the lock, so that a start with nothing to
    // remove makes no lock file.
    if (leftTemporaries(path).isEmpty())
        return true;
    const std::unique_ptr<QLockFile> lock = lockForUpdate(path, errorString);
    if (!lock)
        return false;
    // Listed again under the lock: a copy may have finished its save since.
    const QStringList left = leftTemporaries(path);
    for (const QString &temporary : left) {
        if (::unlink(QFile::encodeName(temporary).constData()) != 0 && errno != ENOENT)
            return fail(errorString,
                        QStringLiteral("%1: %2").arg(temporary, qt_error_string(errno)));
    }
    return true;
}

std::optional<QByteArray> readWholeFile(const QString &path) {
    const GuardedFile file(path);
    return file.isOpen() ? file.readAll() : std::nullopt;
}

} // namespace Typeloom
