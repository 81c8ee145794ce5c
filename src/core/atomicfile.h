#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Replaces the file at path with bytes as one step: the bytes go to a
// temporary file in the same folder, which is synced and renamed over the
// old file. A crash at any moment leaves either the old or the new file
// whole. Returns false, leaving any old file as it was, when the folder is
// missing or not writable or the disk is full.
bool writeFileAtomically(const QString &path, const QByteArray &bytes);

// The whole content of a file; nullopt when it is missing or cannot be read
// (no permission, a folder, an I/O error).
std::optional<QByteArray> readWholeFile(const QString &path);
