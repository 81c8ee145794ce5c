// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace Typeloom {

// The sizes the preview offers, in points: the range of the size bar vscVS,
// and the sizes at which the font check asks whether a family can be drawn.
inline constexpr int kSmallestPreviewSize = 2;
inline constexpr int kLargestPreviewSize = 80;

} // namespace Typeloom
