#pragma once

#include "fonts/FontCatalogue.h"

// The installed families as the process's fontconfig configuration lists them,
// which is the same set Qt's font database is built from.
//
// One FcFontList call asks only for the family names, the font format, whether the
// face is an outline and whether it uses the symbol cmap; no font file is opened.
// Each family is reported once under its first fontconfig family name, the name
// Qt registers it under.
class FontconfigCatalogue : public FontCatalogue {
public:
    QList<FontFamilyRecord> families() const override;
};
