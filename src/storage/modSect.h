#pragma once

#include <QString>

// One key of one section of the settings file, read with a default or
// written. Failures are deliberately silent: a settings file that cannot be read
// gives the default, one that cannot be written keeps its old content.
namespace modSect {

// The stored value, or defaultValue when the file, the section or the key is
// missing. Like the fixed-size read it stands in for, the answer holds at most
// 254 characters and ends at the first NUL.
QString ReadIniValue(const QString &section, const QString &key, const QString &defaultValue,
                     const QString &file);

// Sets the key, creating the file, the section or the key when missing and
// leaving every other line of the file as it was. The file is replaced
// atomically, so a crash never leaves it half written.
void WriteIniValue(const QString &section, const QString &key, const QString &value,
                   const QString &file);

// The text up to the first NUL; without a NUL, the text without leading and
// trailing spaces.
QString TrimAtNull(const QString &text);

} // namespace modSect
