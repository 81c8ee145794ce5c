// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontbackend/fontcatalogue.h"

#include <QStringList>

namespace Typeloom {

class ListBox;

// Fills a list with the installed families of one category.
namespace modsprFnts {

// A Typeloom::Category from TrueTypeFonts to RasterFonts. Written before each
// enumeration.
extern qint16 FontCategory;

// Whether a family belongs to the category in force.
bool belongsToCategory(const FontFamilyRecord &family, int fontType, qint16 category);

// Called once per family; adds its name to `names` when the family belongs to
// the category in force. Always returns 1 so that the enumeration goes on.
int EnumFontFamProc(const FontFamilyRecord &family, int fontType, QStringList &names);

// Empties the list and fills it with the families of the category in force.
void ListFonts(Typeloom::ListBox &list, const FontCatalogue &catalogue);

} // namespace modsprFnts

} // namespace Typeloom
