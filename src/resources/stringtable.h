// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

namespace Typeloom {

// The program's numbered texts.
namespace StringTable {
// The text with that number, or nothing when the table has none.
std::optional<QString> text(int number);
// The text, or an empty string for a number without one; for callers that
// always ask for numbers the table has.
QString textOrEmpty(int number);
} // namespace StringTable

} // namespace Typeloom
