#pragma once

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QString>

// The face that prints a family name. A design family that is not installed
// is replaced by a face with the same advance widths, so a printout laid out
// for it keeps its measures ("Times New Roman" prints in Liberation Serif);
// any other name is left to the font system.
QString installedFaceFor(const QString &family);

// Resolves the printer's font names into fonts. A face that has characters of
// its own draws only those: a code it lacks shows its missing-glyph box, not a
// look-alike from another font. A symbol face is given the private-use
// characters that hold its glyphs for 0x80 to 0x9F.
class PrinterFontResolver {
public:
    QFont font(const QString &family, double points, bool bold, bool italic);
    // The text that draws these 8-bit characters in the family.
    QString drawableText(const QString &family, const QString &text);

private:
    struct Face {
        QString installedFamily;
        QRawFont raw;
        bool drawsOwnCharacters = false;
    };
    const Face &faceOf(const QString &family);

    QHash<QString, Face> m_faces;
};
