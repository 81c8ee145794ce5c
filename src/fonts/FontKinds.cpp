#include "fonts/FontKinds.h"

int fontTypeOfFace(bool outline, QByteArrayView format) {
    // Bitmap faces are raster whatever their container, bitmap-only TrueType too.
    if (!outline)
        return FontType::Raster;
    if (format == "TrueType" || format == "CFF")
        return FontType::TrueType;
    if (format == "Type 1")
        return FontType::Device;
    return 0;
}

void FamilyCollector::add(const QString &family, int fontType, bool symbol) {
    // Qt finds a family by its name without regard to case, so names that
    // differ only in case ("FixedSys", "Fixedsys") would preview the same face:
    // they are one family, listed under the first name met.
    const QString key = family.toCaseFolded();
    qsizetype at = m_index.value(key, -1);
    if (at < 0) {
        at = m_families.size();
        m_families.append({family});
        m_index.insert(key, at);
    }
    Family &entry = m_families[at];
    entry.fontType |= fontType;
    if (fontType & FontType::TrueType)
        entry.symbolTrueType |= symbol;
    else
        entry.symbolOther |= symbol;
}

QList<FontFamilyRecord> FamilyCollector::records() const {
    QList<FontFamilyRecord> result;
    result.reserve(m_families.size());
    for (const Family &family : m_families)
        result.append({family.name, family.fontType, family.symbolCharset()});
    return result;
}

// The symbol category asks for TrueType faces with the symbol cmap, so a family
// with TrueType faces takes its character set from them alone: a symbol bitmap
// companion must not turn a text TrueType family into a symbol font.
bool FamilyCollector::Family::symbolCharset() const {
    return (fontType & FontType::TrueType) ? symbolTrueType : symbolOther;
}
