// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/printerfont.h"

#include "core/codepage.h"
#include "fontbackend/glyphcoverage.h"
#include "fontbackend/installedfonts.h"
#include "fontbackend/symbolglyph.h"

#include <array>

namespace Typeloom {

namespace {

struct MetricTwins {
    QLatin1StringView design;
    std::array<QLatin1StringView, 2> substitutes;
};

constexpr std::array<MetricTwins, 3> kMetricTwins = {{
    {QLatin1StringView("Times New Roman"),
     {QLatin1StringView("Liberation Serif"), QLatin1StringView("Tinos")}},
    {QLatin1StringView("Arial"),
     {QLatin1StringView("Liberation Sans"), QLatin1StringView("Arimo")}},
    {QLatin1StringView("Courier New"),
     {QLatin1StringView("Liberation Mono"), QLatin1StringView("Cousine")}},
}};

// The code from 0x80 to 0x9F whose Windows-1252 character lies above U+00FF
// (the only ones a symbol face keeps elsewhere); -1 for any other character.
int codeOfCharacter(QChar character) {
    if (character.unicode() < 0x100)
        return -1;
    for (int code = 0x80; code <= 0x9F; ++code) {
        if (charOfCode(code).at(0) == character)
            return code;
    }
    return -1;
}

} // namespace

QString installedFaceFor(const QString &family, const InstalledFonts &installed) {
    if (installed.hasOutlines(family))
        return family;
    for (const MetricTwins &twins : kMetricTwins) {
        if (family.compare(twins.design, Qt::CaseInsensitive) != 0)
            continue;
        for (QLatin1StringView substitute : twins.substitutes) {
            if (installed.hasOutlines(substitute))
                return substitute;
        }
    }
    return family;
}

PrinterFontResolver::PrinterFontResolver(InstalledFonts &installed)
    : m_installed(installed) {}

QFont PrinterFontResolver::font(const QString &family, double points, bool bold, bool italic) {
    const Face &face = faceOf(family);
    QFont result(face.installedFamily);
    result.setStyleName(face.styleName);
    result.setPointSizeF(points);
    result.setBold(bold);
    result.setItalic(italic);
    if (face.drawsOwnCharacters)
        result.setStyleStrategy(QFont::NoFontMerging);
    return result;
}

bool PrinterFontResolver::isReadable(const QString &family) {
    return faceOf(family).readable;
}

QString PrinterFontResolver::drawableText(const QString &family, const QString &text) {
    const Face &face = faceOf(family);
    QString drawable;
    drawable.reserve(text.size());
    for (const QChar character : text) {
        const int code = codeOfCharacter(character);
        drawable += code < 0 ? QString(character) : glyphTextOfCode(code, face.raw);
    }
    return drawable;
}

const PrinterFontResolver::Face &PrinterFontResolver::faceOf(const QString &family) {
    auto found = m_faces.constFind(family);
    if (found != m_faces.constEnd())
        return *found;
    Face face;
    face.installedFamily = installedFaceFor(family, m_installed);
    face.readable = m_installed.addToQt(face.installedFamily);
    face.styleName = m_installed.styleNameFor(face.installedFamily);
    QFont regular(face.installedFamily);
    regular.setStyleName(face.styleName);
    face.raw = QRawFont::fromFont(regular);
    face.drawsOwnCharacters = drawsAnyEightBitCode(face.raw);
    return *m_faces.insert(family, face);
}

} // namespace Typeloom
