// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/modsprfnts.h"

#include "controls/listbox.h"
#include "core/category.h"

namespace Typeloom {

namespace modsprFnts {

qint16 FontCategory = TrueTypeFonts;

bool belongsToCategory(const FontFamilyRecord &family, int fontType, qint16 category) {
    switch (category) {
    case TrueTypeFonts:
        return fontType & FontType::kTrueType;
    case DeviceFonts:
        return fontType & FontType::kDevice;
    case SymbolFonts:
        return (fontType & FontType::kTrueType) && family.symbolCharset;
    case RasterFonts:
        return fontType & FontType::kRaster;
    default:
        return false;
    }
}

int EnumFontFamProc(const FontFamilyRecord &family, int fontType, QStringList &names) {
    if (!belongsToCategory(family, fontType, FontCategory))
        return 1;
    const qsizetype nul = family.faceName.indexOf(QChar(u'\0'));
    names.append(nul < 0 ? family.faceName : family.faceName.left(nul));
    return 1;
}

void ListFonts(ListBox &list, const FontCatalogue &catalogue) {
    list.clear();
    // The names are gathered first and placed in one pass: the list ends up
    // exactly as if each had been added on its own, without one view update
    // per family.
    QStringList names;
    for (const FontFamilyRecord &family : catalogue.families())
        EnumFontFamProc(family, family.fontType, names);
    list.addItems(names);
}

} // namespace modsprFnts

} // namespace Typeloom
