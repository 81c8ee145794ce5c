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
    qsizetype at = m_index.value(family, -1);
    if (at < 0) {
        at = m_families.size();
        m_families.append({family});
        m_index.insert(family, at);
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
