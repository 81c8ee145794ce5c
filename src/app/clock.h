// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>

namespace Typeloom {

// Today's date, which the About panel's rights lines end in.
class Clock {
    Q_DISABLE_COPY(Clock)

public:
    Clock() = default;
    virtual ~Clock();
    virtual QDate today() const = 0;
};

// The system's clock, in local time.
class SystemClock : public Clock {
public:
    QDate today() const override;
};

} // namespace Typeloom
