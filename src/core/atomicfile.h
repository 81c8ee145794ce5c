// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/guardedfile.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Typeloom {

// Replaces the regular file at path with bytes as one step: the bytes go to a
// temporary file in the same folder, which is written, flushed and synced,
// then renamed over the old file. A crash at any moment leaves either the old
// or the new file whole. When path is a symbolic link, the regular file it
// leads to is replaced and the link stays. Returns false with a reason, the
// old file staying as it was, when any write fails (a full disk, a file size
// limit), when the folder is missing or not writable, or when path is, or
// leads to, anything but a regular file or nothing at all (a device, a pipe,
// a folder, a loop of links).
bool writeFileAtomically(const QString &path, const QByteArray &bytes,
                         QString *errorString = nullptr);

// Removes what writeFileAtomically leaves beside path when the program is
// killed during a save: QSaveFile's fallback temporary, path's name, a dot
// and six letters ("favorites.lst.aBcDeF"). Nothing else is touched: only
// regular files of exactly that name, never a link or a folder. Any are
// removed under path's lock (filelock.h), so a copy saving at that moment
// keeps its temporary. Returns false with a reason when the lock cannot be
// had or a file cannot be removed; true when there was nothing to remove.
bool removeLeftTemporaries(const QString &path, QString *errorString = nullptr);

// The whole content of a regular file, or of the regular file a link leads
// to; nullopt when it is missing or cannot be read (no permission, an I/O
// error), when it is anything but a regular file (a pipe, a device, a folder),
// or when it is larger than kMaxReadableFileSize. A pipe or device is never
// read from, so neither can stall or flood the reader.
std::optional<QByteArray> readWholeFile(const QString &path);

} // namespace Typeloom
