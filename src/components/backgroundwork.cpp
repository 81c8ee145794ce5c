// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/backgroundwork.h"

namespace Typeloom {

namespace backgroundWork {
namespace {
Scheduler &scheduler() {
    static Scheduler current;
    return current;
}
} // namespace

void setScheduler(Scheduler schedule) {
    scheduler() = std::move(schedule);
}

void start(Work work) {
    if (scheduler())
        scheduler()(std::move(work));
    else
        work();
}

} // namespace backgroundWork

} // namespace Typeloom
