// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace Typeloom {

// Tells whether the program runs inside its development environment rather
// than as a built program. The answer only ever matters to the position
// keeper, which is told it at start-up.
class cIsInIDE {
public:
    bool IsInIDE() const;
};

} // namespace Typeloom
