// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QString>

namespace Typeloom {

class InstalledFonts;

// The family that prints a family name. A design family that is not installed
// is replaced by one with the same advance widths, so a printout laid out for
// it keeps its measures ("Times New Roman" prints in Liberation Serif); any
// other name is left to the font system.
QString installedFaceFor(const QString &family, const InstalledFonts &installed);

// Resolves the printer's font names into fonts, giving each family to Qt
// before it is measured or drawn. A face that has characters of its own draws
// only those: a code it lacks shows its missing-glyph box, not a look-alike
// from another font. A symbol face is given the private-use characters that
// hold its glyphs for 0x80 to 0x9F.
class PrinterFontResolver {
public:
    explicit PrinterFontResolver(InstalledFonts &installed);

    QFont font(const QString &family, double points, bool bold, bool italic);
    // False when Qt could not read the files of the family that prints
    // `family`: what is drawn in its name may be in another font.
    bool isReadable(const QString &family);
    // The text that draws these 8-bit characters in the family.
    QString drawableText(const QString &family, const QString &text);

private:
    struct Face {
        QString installedFamily;
        // The preview's style name for the family, so that a name Qt files
        // under another family ("DejaVu Sans Light") prints in its own face.
        QString styleName;
        QRawFont raw;
        bool drawsOwnCharacters = false;
        bool readable = false;
    };
    const Face &faceOf(const QString &family);

    InstalledFonts &m_installed;
    QHash<QString, Face> m_faces;
};

} // namespace Typeloom
