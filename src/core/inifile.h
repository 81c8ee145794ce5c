#pragma once

#include "core/inidocument.h"

#include <QString>

#include <optional>

// Loading and saving an IniDocument as a file on disk.

// A missing file loads as an empty document, so the first save creates it.
// A file that exists but cannot be read gives nullopt: saving over it would
// throw away whatever it holds.
std::optional<IniDocument> loadIniFile(const QString &path);

// Writes the document atomically; false when the file could not be written.
bool saveIniFile(const QString &path, const IniDocument &document);
