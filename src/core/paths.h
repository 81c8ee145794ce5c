// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace Typeloom {

// Folder paths in this program never end in '/', except the root "/" itself.

// folder + "/" + name, without doubling the separator after the root. An
// empty folder gives "/" + name, a path from the root.
QString joinPath(const QString &folder, const QString &name);

// The folder without a trailing '/', keeping the root "/" as it is.
QString withoutTrailingSlash(const QString &folder);

// The user's home folder: $HOME, or, when that is unset or empty, the home
// folder that the password database gives the account running the program.
// "/" only when neither knows one.
QString homeFolder();

// The per-user folders of the XDG base directory rules: the variable's value
// when it is an absolute path, otherwise (unset, empty or relative, which the
// rules say to ignore) the home folder followed by ".local/share" or
// ".config" (or ".cache").
QString dataHome();
QString configHome();
QString cacheHome();

} // namespace Typeloom
