// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/fontconfigfontfacts.h"

#include "fontbackend/fontconfiglibrary.h"

namespace Typeloom {

namespace {

// A family with more faces than this is still counted whole; only this many
// of its files are opened for their style names.
constexpr qsizetype kMaxFacesRead = 64;

} // namespace

FontFacts::~FontFacts() = default;

FontconfigFontFacts::FontconfigFontFacts(const FontconfigLibrary &library)
    : m_library(library) {}

std::optional<FamilyFacts> FontconfigFontFacts::factsOf(const QString &family) const {
    if (m_generation != m_library.generation()) {
        m_known.clear();
        m_generation = m_library.generation();
    }
    const QString key = family.toCaseFolded();
    auto known = m_known.constFind(key);
    if (known != m_known.cend())
        return *known;
    const QList<FaceFile> faces = m_library.faceFilesOf(family);
    if (faces.isEmpty())
        return std::nullopt;
    FamilyFacts facts = read(faces);
    if (m_library.isOpenedFamily(family)) {
        const QList<FaceFile> installed = m_library.installedFaceFilesOf(family);
        if (!installed.isEmpty())
            facts.installedFile = installed.constFirst().file;
    }
    return *m_known.insert(key, facts);
}

FamilyFacts FontconfigFontFacts::read(const QList<FaceFile> &faces) const {
    FamilyFacts facts;
    facts.faceCount = int(faces.size());
    std::optional<FaceFacts> chosen;
    qsizetype chosenAt = 0;
    for (qsizetype i = 0; i < qMin(faces.size(), kMaxFacesRead); ++i) {
        const std::optional<FaceFacts> face = m_reader.read(faces[i].file, faces[i].index);
        if (!face)
            continue;
        if (!face->style.isEmpty() && !facts.styles.contains(face->style))
            facts.styles.append(face->style);
        // The regular face speaks for the family; the first one read when
        // there is none.
        if (!chosen || face->regularity > chosen->regularity) {
            chosen = face;
            chosenAt = i;
        }
    }
    facts.file = faces[chosenAt].file;
    if (!chosen)
        return facts;
    facts.format = chosen->format;
    facts.version = chosen->version;
    facts.designer = chosen->designer;
    facts.vendor = chosen->vendor;
    facts.licence = chosen->licence;
    facts.licenceUrl = chosen->licenceUrl;
    return facts;
}

} // namespace Typeloom
