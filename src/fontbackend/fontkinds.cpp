// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/fontkinds.h"

#include <algorithm>

namespace Typeloom {

namespace {

// The symbol category asks for TrueType faces with the symbol cmap, so a family
// with TrueType faces takes its character set from them alone: a symbol bitmap
// companion must not turn a text TrueType family into a symbol font.
template <typename Faces> FontFamilyRecord recordOf(Faces begin, Faces end) {
    FontFamilyRecord record{(*begin)->name};
    bool symbolTrueType = false;
    bool symbolOther = false;
    for (auto face = begin; face != end; ++face) {
        record.fontType |= (*face)->fontType;
        if ((*face)->fontType & FontType::kTrueType)
            symbolTrueType |= (*face)->symbol;
        else
            symbolOther |= (*face)->symbol;
    }
    record.symbolCharset = (record.fontType & FontType::kTrueType) ? symbolTrueType : symbolOther;
    return record;
}

} // namespace

int fontTypeOfFace(bool outline, QByteArrayView format) {
    // Bitmap faces are raster whatever their container, bitmap-only TrueType too.
    if (!outline)
        return FontType::kRaster;
    if (format == "TrueType" || format == "CFF")
        return FontType::kTrueType;
    if (format == "Type 1")
        return FontType::kDevice;
    return 0;
}

void FamilyCollector::add(const QString &family, int fontType, bool symbol) {
    m_faces.push_back({family.toCaseFolded(), family, fontType, symbol});
}

QList<FontFamilyRecord> FamilyCollector::records() const {
    // Case-folded names compare as the list compares names without regard to
    // case, and far faster; a stable sort keeps the first name met in front.
    std::vector<const Face *> sorted;
    sorted.reserve(m_faces.size());
    for (const Face &face : m_faces)
        sorted.push_back(&face);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Face *a, const Face *b) { return a->key < b->key; });

    QList<FontFamilyRecord> result;
    for (auto run = sorted.cbegin(); run != sorted.cend();) {
        const auto end = std::find_if(run, sorted.cend(),
                                      [run](const Face *face) { return face->key != (*run)->key; });
        result.append(recordOf(run, end));
        run = end;
    }
    return result;
}

} // namespace Typeloom
