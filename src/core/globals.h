// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace Typeloom {

// Values shared by the whole program for the whole run. Start-up sets them;
// storage, favourites and printing read them.
namespace globals {
inline QString sExeName;      // the application name, "Typeloom"
inline bool bIsInIDE = false; // always false in a built program
inline QString sStoragePath;  // per-user storage folder, no trailing '/'
inline QString sSettingsFile; // sStoragePath + "/Settings.ini"
inline QString sLanguage;     // the language of the texts, "de"; empty for English
} // namespace globals

} // namespace Typeloom
