// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Typeloom {

// What the font list's tooltip tells of one family. A fact the font does not
// give is left empty (Type 1 and bitmap fonts have no name table).
struct FamilyFacts {
    enum class Format { Unknown, TrueType, OpenTypeCff, Type1, Bitmap };

    Format format = Format::Unknown;
    int faceCount = 0;
    QStringList styles; // each style once, in the order the faces came
    QString version;
    QString designer;
    QString vendor;
    QString licence; // the licence's first line
    QString licenceUrl;
    QString file; // of the regular face, or the first one
    // For a family opened from a file of its own while another version is
    // installed: the installed version's file.
    QString installedFile;

    friend bool operator==(const FamilyFacts &, const FamilyFacts &) = default;
};

// One face of a family: its file and its index in that file.
struct FaceFile {
    QString file;
    int index = 0;
    friend bool operator==(const FaceFile &, const FaceFile &) = default;
};

// Where the facts of a family come from: read from its files when first asked
// for, never while the lists are filled.
class FontFacts {
    Q_DISABLE_COPY(FontFacts)

public:
    FontFacts() = default;
    virtual ~FontFacts();
    // nullopt when no installed face carries the name.
    virtual std::optional<FamilyFacts> factsOf(const QString &family) const = 0;
};

} // namespace Typeloom
