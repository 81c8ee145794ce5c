// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/inidocument.h"

#include <QString>

#include <functional>
#include <optional>

namespace Typeloom {

// Loading and saving an IniDocument as a file on disk.

// A missing file loads as an empty document, so the first save creates it.
// A file that exists but cannot be read gives nullopt: saving over it would
// throw away whatever it holds. readWholeFile in atomicfile.h says which
// files cannot be read.
std::optional<IniDocument> loadIniFile(const QString &path);

// Writes the document atomically; false with a reason when the file could not
// be written.
bool saveIniFile(const QString &path, const IniDocument &document, QString *errorString = nullptr);

// Applies change to the file as it is on disk now, under the lock that copies
// of the program take beside the file (filelock.h), and writes it back when
// the change altered it. So two copies that each change their own keys keep
// each other's. Returns false with a reason, writing nothing, when the lock
// cannot be had, the file cannot be read, or the write fails.
bool updateIniFile(const QString &path, const std::function<void(IniDocument &)> &change,
                   QString *errorString = nullptr);

} // namespace Typeloom
