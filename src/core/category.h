// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace Typeloom {

// The categories of the font list, numbered as the option buttons optSymF and
// the enumeration's FontCategory number them. Only the first four are
// enumerated; the favourites are copied from their own list.
enum Category : int { TrueTypeFonts, DeviceFonts, SymbolFonts, RasterFonts, FavoriteFonts };

} // namespace Typeloom
