#include "fonts/FontconfigCatalogue.h"
#include "fonts/FontKinds.h"
#include "fonts/FontconfigLibrary.h"

#include <QByteArrayView>
#include <QStringList>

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

} // namespace

// fontconfig gives a face each family name of its name table in every language
// the table holds it in. The English or untagged ones are the names; the others
// translate them. A face named only in other languages keeps its first name.
QStringList listedFamilyNames(FcPattern *face) {
    QStringList names;
    for (int i = 0;; ++i) {
        const QString name = fc::stringOf(face, FC_FAMILY, i);
        if (name.isEmpty())
            break;
        if (isEnglishOrUntagged(face, i))
            names.append(name);
    }
    if (names.isEmpty()) {
        const QString first = fc::stringOf(face, FC_FAMILY, 0);
        if (!first.isEmpty())
            names.append(first);
    }
    return names;
}

FontconfigCatalogue::FontconfigCatalogue(FontconfigLibrary &library)
    : m_library(library) {}

QList<FontFamilyRecord> FontconfigCatalogue::families() const {
    m_library.bringUpToDate();
    if (m_generation == m_library.generation())
        return m_families;

    FamilyCollector collector;
    for (FcPattern *face : m_library.faces()) {
        const int fontType = fontTypeOf(face);
        const bool symbol = usesSymbolCmap(face);
        for (const QString &name : listedFamilyNames(face))
            collector.add(name, fontType, symbol);
    }
    m_families = collector.records();
    m_generation = m_library.generation();
    return m_families;
}
