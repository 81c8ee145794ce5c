// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontbackend/fontcatalogue.h"

#include <QByteArrayView>
#include <QList>

#include <vector>

namespace Typeloom {

// The FontType bit one face contributes to its family, from fontconfig's outline
// flag and font format. Formats outside the known ones (PFR, Type 42, CID Type 1)
// contribute nothing, so a family of only such faces is in no category.
int fontTypeOfFace(bool outline, QByteArrayView format);

// Folds the faces of each family into one record: the type bits are the union over
// the faces. Qt finds a family by its name without regard to case, so names that
// differ only in case ("FixedSys", "Fixedsys") are one family, listed under the
// first name met. The records come sorted without regard to case, the order the
// font list keeps, so filling it needs no sorting of its own.
class FamilyCollector {
public:
    // Room for this many names, when the count is known beforehand.
    void reserve(qsizetype names) { m_faces.reserve(size_t(names)); }
    void add(const QString &family, int fontType, bool symbol);
    QList<FontFamilyRecord> records() const;

private:
    struct Face {
        QString key; // the case-folded name
        QString name;
        int fontType = 0;
        bool symbol = false;
    };

    std::vector<Face> m_faces;
};

} // namespace Typeloom
