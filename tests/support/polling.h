// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDeadlineTimer>
#include <QTest>

#include <functional>

// Polls `condition`, letting events run between looks, until it holds or
// `timeoutMs` has passed. The time is only a guard: a test waits on what it
// polls for, never for a fixed time.
inline bool waitUntil(int timeoutMs, const std::function<bool()> &condition) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(50);
    }
    return true;
}
