// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontbackend/facefacts.h"
#include "fontbackend/fontfacts.h"

#include <QHash>

namespace Typeloom {

class FontconfigLibrary;

// The facts of a family of the program's fontconfig set: its faces come from
// the table of installed faces, and what they are from FreeType. Each family
// is read once per load of the set.
class FontconfigFontFacts : public FontFacts {
public:
    explicit FontconfigFontFacts(const FontconfigLibrary &library);

    std::optional<FamilyFacts> factsOf(const QString &family) const override;

private:
    FamilyFacts read(const QList<FaceFile> &faces) const;

    const FontconfigLibrary &m_library;
    FaceFactsReader m_reader;
    mutable QHash<QString, FamilyFacts> m_known;
    mutable int m_generation = -1;
};

} // namespace Typeloom
