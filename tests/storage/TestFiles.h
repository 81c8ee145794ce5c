#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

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

} // namespace testFiles
