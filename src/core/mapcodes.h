// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace Typeloom {

// The 8-bit codes the character map holds, and that the printout and the Alt
// and keypad entry take: the printable ones, from the space on. An item of the
// map is its code minus kFirstMapCode.
inline constexpr int kFirstMapCode = 32;
inline constexpr int kLastMapCode = 255;
inline constexpr int kMapCodeCount = kLastMapCode - kFirstMapCode + 1;

constexpr bool isMapCode(int code) {
    return code >= kFirstMapCode && code <= kLastMapCode;
}

} // namespace Typeloom
