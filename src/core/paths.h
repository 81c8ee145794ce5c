#pragma once

#include <QString>

// Folder paths in this program never end in '/', except the root "/" itself.

// folder + "/" + name, without doubling the separator after the root. An
// empty folder gives "/" + name, a path from the root.
QString joinPath(const QString &folder, const QString &name);

// The folder without a trailing '/', keeping the root "/" as it is.
QString withoutTrailingSlash(const QString &folder);
