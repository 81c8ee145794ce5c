// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A copy of the program that holds the storage folder's locks: the test
// program started again with kHoldLocksArgument and the folder, which takes
// the locks of the favourites and the settings file, prints "locked" and
// waits to be killed, so that the locks it leaves behind are a killed copy's.

#include "core/filelock.h"
#include "storage/favoritesfile.h"

#include <QDir>

#include <cstdio>
#include <unistd.h>

using namespace Typeloom;

namespace lockHolder {

inline constexpr const char *kHoldLocksArgument = "--hold-the-locks";

// Never returns once both locks are taken; 1 when one cannot be.
inline int holdTheLocks(const QString &storage) {
    const auto favorites = lockForUpdate(favoritesFile::favoritesFilePath(storage));
    const auto settings = lockForUpdate(QDir(storage).filePath(QStringLiteral("Settings.ini")));
    if (!favorites || !settings)
        return 1;
    std::puts("locked");
    std::fflush(stdout);
    for (;;)
        ::pause();
}

} // namespace lockHolder
