// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace Typeloom {

// Works out the per-user storage folder at start-up.
namespace modHome {

// Sets globals::sStoragePath to the application data folder followed by
// "/Corvane Software/" and globals::sExeName, makes sure its Lists folder
// exists, records the program folder, the executable and the storage folder
// in the user's registry, and sets globals::sSettingsFile. Each step that
// fails is skipped: without the special-folder component the storage folder
// is the program folder, and globals::sSettingsFile is always set.
// Needs globals::sExeName. Uses the folder and file name of the running
// executable.
void SetStoragePaths();

// The same for a given program folder and executable file name.
void SetStoragePaths(const QString &programFolder, const QString &executableFileName);

} // namespace modHome

} // namespace Typeloom
