#pragma once

#include "fonts/FontCatalogue.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>

// The FontType bit one face contributes to its family, from fontconfig's outline
// flag and font format. Formats outside the known ones (PFR, Type 42, CID Type 1)
// contribute nothing, so a family of only such faces is in no category.
int fontTypeOfFace(bool outline, QByteArrayView format);

// Folds the faces of each family into one record: the type bits are the union over
// the faces, and names equal but for case are one record under the first name met.
class FamilyCollector {
public:
    void add(const QString &family, int fontType, bool symbol);
    QList<FontFamilyRecord> records() const;

private:
    struct Family {
        QString name;
        int fontType = 0;
        bool symbolTrueType = false;
        bool symbolOther = false;

        bool symbolCharset() const;
    };

    QList<Family> m_families;
    QHash<QString, qsizetype> m_index;
};
