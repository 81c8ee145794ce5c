// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/fontloadcheck.h"

namespace Typeloom {

FontLoadCheck::~FontLoadCheck() = default;

} // namespace Typeloom
