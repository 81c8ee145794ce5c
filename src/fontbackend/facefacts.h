// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontbackend/fontfacts.h"
#include "fontbackend/freetypeface.h"

#include <QString>

#include <optional>

namespace Typeloom {

// What FreeType reads of one face: its format, style and, from the name
// table, its version, designer, vendor and licence. The file is opened
// through the guarded open and read through the descriptor as FreeType asks,
// never whole, so a large collection costs only its headers.
struct FaceFacts {
    FamilyFacts::Format format = FamilyFacts::Format::Unknown;
    QString style;
    // How well the face stands for its family: 2 for a plain face called
    // Regular (or Book, Roman, Normal), 1 for another face that is neither
    // bold nor italic, 0 for the rest.
    int regularity = 0;
    QString version;
    QString designer;
    QString vendor;
    QString licence;
    QString licenceUrl;
};

class FaceFactsReader {
public:
    FaceFactsReader();
    ~FaceFactsReader();
    FaceFactsReader(const FaceFactsReader &) = delete;
    FaceFactsReader &operator=(const FaceFactsReader &) = delete;

    // nullopt when the file cannot be opened or FreeType cannot read it.
    std::optional<FaceFacts> read(const QString &file, int index) const;

private:
    FreeTypeLibrary m_library;
};

} // namespace Typeloom
