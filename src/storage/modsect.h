// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace Typeloom {

// One key of one section of the settings file, read with a default or
// written. A settings file that cannot be read gives the default; one that
// cannot be written keeps its old content, and the write says so.
namespace modSect {

// The stored value, or defaultValue when the file, the section or the key is
// missing. Like the fixed-size read it stands in for, the answer holds at most
// 254 characters and ends at the first NUL.
QString ReadIniValue(const QString &section, const QString &key, const QString &defaultValue,
                     const QString &file);

// The stored value as ReadIniValue gives it, or nullopt when the file, the
// section or the key is missing, so a caller can tell a stored value that
// equals its default from none at all.
std::optional<QString> ReadStoredIniValue(const QString &section, const QString &key,
                                          const QString &file);

// Sets the key, creating the file, the section or the key when missing and
// leaving every other line of the file as it was. The file is read, changed
// and replaced atomically under the lock that copies of the program share
// (updateIniFile), so a crash never leaves it half written and a key another
// copy wrote meanwhile survives. False, the old file staying as it was, when
// the file could not be read or written or the names cannot be stored; the
// reason goes to errorString.
bool WriteIniValue(const QString &section, const QString &key, const QString &value,
                   const QString &file, QString *errorString = nullptr);

// What WriteIniValueUnless asks before it writes: whether the value the file
// holds for the key at that moment (nullopt when none) is to stay.
using KeepStoredValue = std::function<bool(const std::optional<QString> &stored)>;

// WriteIniValue, except that the key is left as it is when keepStored, given
// the value the file holds under the same lock, says so. A copy of the
// program that did not change a value uses it to keep what another copy
// saved meanwhile.
bool WriteIniValueUnless(const QString &section, const QString &key, const QString &value,
                         const KeepStoredValue &keepStored, const QString &file,
                         QString *errorString = nullptr);

// The text up to the first NUL; without a NUL, the text without leading and
// trailing spaces.
QString TrimAtNull(const QString &text);

} // namespace modSect

} // namespace Typeloom
