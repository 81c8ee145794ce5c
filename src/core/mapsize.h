// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace Typeloom {

// The character map's size rule: the larger the characters, the fewer columns
// the list shows at once (16 up to 20 points, 12 up to 40, 10 up to 60, then 8).
int columnsForMapSize(int points);

// The caption under the size bar, "Font Size: " and the size.
QString mapSizeCaption(int points);

} // namespace Typeloom
