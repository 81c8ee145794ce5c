#include "fonts/FontconfigCatalogue.h"
#include "fonts/FontKinds.h"
#include "fonts/FontconfigHandles.h"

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

QString familyNameOf(FcPattern *face) {
    // Index 0 is the family Qt files the face under. The later names (the legacy
    // name of a width or weight variant such as "DejaVu Sans Condensed", localised
    // names) would list the same family several times.
    return fc::stringOf(face, FC_FAMILY, 0);
}

} // namespace

QList<FontFamilyRecord> FontconfigCatalogue::families() const {
    // A null configuration means the current one, which fontconfig loads on first
    // use and Qt has normally loaded already; nothing is rescanned here.
    const fc::PatternPtr all(FcPatternCreate());
    const fc::ObjectSetPtr objects(
        FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, FC_OUTLINE, FC_SYMBOL, nullptr));
    if (!all || !objects)
        return {};
    const fc::FontSetPtr faces(FcFontList(nullptr, all.get(), objects.get()));
    if (!faces)
        return {};

    FamilyCollector collector;
    for (int i = 0; i < faces->nfont; ++i) {
        FcPattern *face = faces->fonts[i];
        const QString family = familyNameOf(face);
        if (!family.isEmpty())
            collector.add(family, fontTypeOf(face), usesSymbolCmap(face));
    }
    return collector.records();
}
