// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Typeloom {

// The largest file the program opens because a path said so: far beyond any
// real settings file, list of favourites or font (the largest installed font
// is under 30 MB). A larger file is treated as unreadable, so it is never
// loaded into memory, nor written over.
inline constexpr qint64 kMaxReadableFileSize = qint64(64) << 20;

// What identifies one version of a file: a changed stamp means changed bytes.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// A file opened for reading through the one guarded open: a regular file (or
// the regular file a link leads to) of at most kMaxReadableFileSize bytes,
// opened without blocking and checked from its own descriptor, so that a pipe
// or device put in its place can neither stall nor flood the reader. Owns the
// descriptor and closes it.
class GuardedFile {
public:
    // Opens path; isOpen() is false with a reason when it is missing,
    // unreadable, not a regular file or too large.
    explicit GuardedFile(const QString &path, qint64 maxSize = kMaxReadableFileSize);
    ~GuardedFile();
    GuardedFile(const GuardedFile &) = delete;
    GuardedFile &operator=(const GuardedFile &) = delete;
    GuardedFile(GuardedFile &&other) noexcept;
    GuardedFile &operator=(GuardedFile &&other) noexcept;

    bool isOpen() const { return m_fd >= 0; }
    // Why the open was refused, for a message the user reads.
    QString errorString() const { return m_errorString; }
    int descriptor() const { return m_fd; }
    FileStamp stamp() const { return m_stamp; }
    qint64 size() const { return m_stamp.size; }

    // Up to length bytes from offset; nullopt on a read error. Fewer bytes
    // only at the end of the file.
    std::optional<QByteArray> readAt(qint64 offset, qint64 length) const;
    // The whole file; nullopt on a read error, or when it grew past the
    // limit since it was opened.
    std::optional<QByteArray> readAll() const;

private:
    int m_fd = -1;
    FileStamp m_stamp;
    qint64 m_maxSize = kMaxReadableFileSize;
    QString m_errorString;
};

// Whether path is a file the program may open for reading: the same test as
// GuardedFile, for an API that takes only a path; check right before handing
// the path over. Gives the reason when it is not.
bool isOpenableFile(const QString &path, QString *errorString = nullptr,
                    qint64 maxSize = kMaxReadableFileSize);

// Whether path may be written as a new or replaced regular file: nothing is
// there yet, or a regular file (or a link leading to one) is, in a folder that
// takes new files, as the atomic writer needs. A pipe, a device or a folder is
// refused, so that writing never blocks nor reaches anything but a plain
// file. Gives the reason when not.
bool isWritableFileTarget(const QString &path, QString *errorString = nullptr);

} // namespace Typeloom
