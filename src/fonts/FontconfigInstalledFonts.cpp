#include "fonts/FontconfigInstalledFonts.h"
#include "fonts/FontconfigLibrary.h"
#include "fonts/QtFontSet.h"

#include <algorithm>

FontconfigInstalledFonts::FontconfigInstalledFonts(const FontconfigLibrary &library,
                                                   QtFontSet &qtFonts)
    : m_library(library)
    , m_qtFonts(qtFonts) {}

bool FontconfigInstalledFonts::isInstalled(const QString &family) const {
    return !family.isEmpty() && !m_library.facesOf(family).isEmpty();
}

bool FontconfigInstalledFonts::hasOutlines(const QString &family) const {
    if (family.isEmpty())
        return false;
    const QList<FcPattern *> faces = m_library.facesOf(family);
    return std::any_of(faces.cbegin(), faces.cend(), [](FcPattern *face) {
        FcBool outline = FcFalse;
        return FcPatternGetBool(face, FC_OUTLINE, 0, &outline) == FcResultMatch && outline;
    });
}

bool FontconfigInstalledFonts::addToQt(const QString &family) {
    return m_qtFonts.add(family);
}

QString FontconfigInstalledFonts::styleNameFor(const QString &family) const {
    return m_qtFonts.styleNameFor(family);
}
