// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/clock.h"

// A clock that shows the date it is set to, far from today's, so that a
// year taken from anywhere but the clock shows.
class FakeClock : public Clock {
public:
    QDate date{2041, 7, 4};

    QDate today() const override { return date; }
};
