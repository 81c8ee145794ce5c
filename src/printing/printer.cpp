// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/printer.h"

namespace Typeloom {

Printer::~Printer() = default;

} // namespace Typeloom
