// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/fontconfigcatalogue.h"
#include "fontbackend/fontconfigfaceentry.h"
#include "fontbackend/fontconfiglibrary.h"
#include "fontbackend/fontkinds.h"

namespace Typeloom {

FontconfigCatalogue::FontconfigCatalogue(FontconfigLibrary &library)
    : m_library(library) {}

QList<FontFamilyRecord> FontconfigCatalogue::families() const {
    m_library.bringUpToDate();
    if (m_generation == m_library.generation())
        return m_families;

    const FaceTable &faces = m_library.faces();
    FamilyCollector collector;
    // Most faces are listed under one name.
    collector.reserve(faces.size());
    for (qsizetype face = 0; face < faces.size(); ++face) {
        const int fontType = faces.fontType(face);
        const bool symbol = faces.symbol(face);
        faces.forEachName(face, [&](const FaceTable::Name &name) {
            if (name.listed && !name.text.isEmpty())
                collector.add(QString::fromUtf8(name.text), fontType, symbol);
        });
    }
    // Files opened in this run are listed beside the installed faces.
    for (FcPattern *opened : m_library.openedFiles().all()) {
        const FaceTable::Entry face = faceEntryOf(opened);
        for (const FaceTable::Name &name : face.names)
            if (name.listed && !name.text.isEmpty())
                collector.add(QString::fromUtf8(name.text), face.fontType, face.symbol);
    }
    m_families = collector.records();
    m_generation = m_library.generation();
    return m_families;
}

QStringList FontconfigCatalogue::takeProblems() {
    return m_library.takeUntoldErrors();
}

} // namespace Typeloom
