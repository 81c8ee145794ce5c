// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>

// Stops the run with a message when a property does not hold, so libFuzzer
// records the input that broke it.
inline void fuzzCheck(bool holds, const char *property) {
    if (holds)
        return;
    std::fprintf(stderr, "property violated: %s\n", property);
    std::abort();
}

inline bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}
