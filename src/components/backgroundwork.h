// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace Typeloom {

// Work that can wait until the program's window is on screen, such as fetching
// the update information for the next start. The program says when that is;
// without it the work starts at once.
namespace backgroundWork {

using Work = std::function<void()>;
using Scheduler = std::function<void(Work)>;

// Empty: work starts at once again.
void setScheduler(Scheduler scheduler);
void start(Work work);

} // namespace backgroundWork

} // namespace Typeloom
