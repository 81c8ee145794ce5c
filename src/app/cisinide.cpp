// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cisinide.h"

namespace Typeloom {

// A built program never runs inside the development environment; there is no
// interpreter here that could host it.
bool cIsInIDE::IsInIDE() const {
    return false;
}

} // namespace Typeloom
