// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/inifile.h"

#include "core/atomicfile.h"
#include "core/filelock.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Typeloom {

std::optional<IniDocument> loadIniFile(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return IniDocument();
    const std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return IniDocument::fromBytes(*bytes);
}

bool saveIniFile(const QString &path, const IniDocument &document, QString *errorString) {
    return writeFileAtomically(path, document.toBytes(), errorString);
}

bool updateIniFile(const QString &path, const std::function<void(IniDocument &)> &change,
                   QString *errorString) {
    const std::unique_ptr<QLockFile> lock = lockForUpdate(path, errorString);
    if (!lock)
        return false;
    std::optional<IniDocument> document = loadIniFile(path);
    if (!document) {
        if (errorString)
            *errorString = QCoreApplication::translate("IniFile", "the file cannot be read");
        return false;
    }
    const QByteArray before = document->toBytes();
    change(*document);
    // An unchanged file is left alone rather than rewritten at every exit.
    if (document->toBytes() == before)
        return true;
    return saveIniFile(path, *document, errorString);
}

} // namespace Typeloom
