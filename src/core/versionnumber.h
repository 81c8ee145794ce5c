// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace Typeloom {

// The version as one number, the form the update check compares: the major
// number in decimal, then the minor and the revision as four digits each,
// read as one decimal number. 3.8.0 gives 300080000.
// nullopt when the joined digits do not fit a signed 32-bit number.
std::optional<qint32> packedVersionNumber(int major, int minor, int revision);

// The packed number of this program's own version.
std::optional<qint32> programVersionNumber();

// The version record as people write it: "3.8.0".
QString programVersionText();

// A packed number back as major.minor.revision: 300100002 gives "3.10.2".
// Minor and revision are the last eight digits, four each. Negative numbers
// have no such reading and give an empty text.
QString versionTextOfNumber(qint32 packed);

} // namespace Typeloom
