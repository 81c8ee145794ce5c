// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/clock.h"

namespace Typeloom {

Clock::~Clock() = default;

QDate SystemClock::today() const {
    return QDate::currentDate();
}

} // namespace Typeloom
