// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/fontconfigfaceentry.h"
#include "fontbackend/fontconfighandles.h"
#include "fontbackend/fontkinds.h"

#include <QByteArrayView>

#include <algorithm>

namespace Typeloom {

namespace {

// A face without an outline flag was not read by FreeType and says nothing
// about its kind.
int fontTypeOf(FcPattern *face) {
    FcBool outline = FcFalse;
    if (FcPatternGetBool(face, FC_OUTLINE, 0, &outline) != FcResultMatch)
        return 0;
    FcChar8 *format = nullptr; // stays null when the face names no format
    FcPatternGetString(face, FC_FONTFORMAT, 0, &format);
    return fontTypeOfFace(outline, reinterpret_cast<const char *>(format));
}

bool usesSymbolCmap(FcPattern *face) {
    FcBool symbol = FcFalse;
    return FcPatternGetBool(face, FC_SYMBOL, 0, &symbol) == FcResultMatch && symbol;
}

bool isEnglishOrUntagged(FcPattern *face, int index) {
    FcChar8 *language = nullptr;
    if (FcPatternGetString(face, FC_FAMILYLANG, index, &language) != FcResultMatch)
        return true;
    const QByteArrayView tag(reinterpret_cast<const char *>(language));
    return tag.isEmpty() || tag == "en" || tag.startsWith("en-");
}

// fontconfig gives a face each family name of its name table in every
// language the table holds it in. The English or untagged ones are the names
// the face is listed under; the others translate them. A face named only in
// other languages is listed under its first name.
QList<FaceTable::Name> familyNamesOf(FcPattern *face) {
    QList<FaceTable::Name> names;
    FcChar8 *name = nullptr;
    for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        names.append(
            {QByteArrayView(reinterpret_cast<const char *>(name)), isEnglishOrUntagged(face, i)});
    if (!names.isEmpty() && std::none_of(names.cbegin(), names.cend(),
                                         [](const FaceTable::Name &n) { return n.listed; }))
        names.first().listed = true;
    return names;
}

} // namespace

FaceTable::Entry faceEntryOf(FcPattern *face) {
    FcChar8 *file = nullptr;
    FcPatternGetString(face, FC_FILE, 0, &file);
    int index = 0;
    FcPatternGetInteger(face, FC_INDEX, 0, &index);
    return {QByteArrayView(reinterpret_cast<const char *>(file)),
            index,
            fontTypeOf(face),
            usesSymbolCmap(face),
            fc::isOutline(face),
            familyNamesOf(face)};
}

QStringList listedFamilyNames(FcPattern *face) {
    QStringList listed;
    for (const FaceTable::Name &name : familyNamesOf(face)) {
        if (name.listed && !name.text.isEmpty())
            listed.append(QString::fromUtf8(name.text));
    }
    return listed;
}

} // namespace Typeloom
