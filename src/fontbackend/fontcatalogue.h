// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Typeloom {

// The kinds of font a family can hold. A family reports the union of the kinds of
// its faces, so one name can carry several bits.
namespace FontType {
inline constexpr int kRaster = 1;   // bitmap faces (PCF, BDF, Windows FNT, bitmap-only TrueType)
inline constexpr int kDevice = 2;   // PostScript Type 1 outlines
inline constexpr int kTrueType = 4; // TrueType and OpenType (CFF) outlines
} // namespace FontType

// One installed font family as the categories see it.
struct FontFamilyRecord {
    QString faceName;           // the family name under which Qt applies the font
    int fontType = 0;           // FontType bits
    bool symbolCharset = false; // the font maps its glyphs through the Microsoft symbol cmap

    friend bool operator==(const FontFamilyRecord &, const FontFamilyRecord &) = default;
};

// Where the installed font families come from. The window asks for the whole list
// each time a category is chosen; the order of the records carries no meaning.
class FontCatalogue {
    Q_DISABLE_COPY(FontCatalogue)

public:
    FontCatalogue() = default;
    virtual ~FontCatalogue();
    virtual QList<FontFamilyRecord> families() const = 0;
    // What went wrong while the families were read, each problem once, as the
    // end of a sentence for the user; empty when nothing did.
    virtual QStringList takeProblems() { return {}; }
};

} // namespace Typeloom
