// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/fontconfigloadcheck.h"

#include "core/previewsize.h"
#include "fontbackend/fontconfiglibrary.h"
#include "fontbackend/glyphcoverage.h"
#include "fontbackend/qtfontset.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QRawFont>
#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

namespace Typeloom {

namespace {

int intOf(FcPattern *pattern, const char *object, int fallback) {
    int value = fallback;
    FcPatternGetInteger(pattern, object, 0, &value);
    return value;
}

struct Face {
    QString file;
    int index = 0;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    int width = FC_WIDTH_NORMAL;
};

QList<Face> facesFrom(const QList<FcPattern *> &patterns) {
    QList<Face> faces;
    for (FcPattern *pattern : patterns) {
        const QString file = fc::stringOf(pattern, FC_FILE);
        if (!file.isEmpty())
            faces.append({file, intOf(pattern, FC_INDEX, 0),
                          intOf(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR),
                          intOf(pattern, FC_SLANT, FC_SLANT_ROMAN),
                          intOf(pattern, FC_WIDTH, FC_WIDTH_NORMAL)});
    }
    return faces;
}

// Every name the family's faces carry, case-folded: Qt reports a face under
// its first name whichever of its names it was asked for.
QSet<QString> namesOf(const QList<FcPattern *> &patterns) {
    QSet<QString> names;
    for (FcPattern *pattern : patterns) {
        for (int i = 0;; ++i) {
            const QString name = fc::stringOf(pattern, FC_FAMILY, i);
            if (name.isEmpty())
                break;
            names.insert(name.toCaseFolded());
        }
    }
    return names;
}

// Qt names a family after its foundry too when several foundries offer it
// ("Standard Symbols PS [URW ]").
QString withoutFoundry(const QString &family) {
    const qsizetype foundry = family.lastIndexOf(QStringLiteral(" ["));
    return foundry > 0 && family.endsWith(QLatin1Char(']')) ? family.left(foundry) : family;
}

// What the faces Qt draws `family` with show of the sample, over the
// preview's sizes: Shown as soon as one size draws the family's own glyphs. A
// size at which Qt takes another family (it has no face of the family near
// that size that reads the script) counts as drawing nothing.
SampleGlyphs glyphsQtDraws(const QString &family, const QString &styleName,
                           const QSet<QString> &names, const QList<char32_t> &sample) {
    SampleGlyphs best = SampleGlyphs::NoCharacters;
    for (int points = kSmallestPreviewSize; points <= kLargestPreviewSize; ++points) {
        QFont font(family);
        font.setStyleName(styleName);
        font.setPointSize(points);
        const QRawFont face = QRawFont::fromFont(font);
        if (!names.contains(withoutFoundry(face.familyName()).toCaseFolded()))
            continue;
        const SampleGlyphs glyphs = sampleGlyphsOf(face, sample);
        if (glyphs == SampleGlyphs::Shown)
            return glyphs;
        best = std::max(best, glyphs);
    }
    return best;
}

// The face the preview shows first: upright, then nearest to regular weight, then
// nearest to normal width. Reading one face keeps the check fast for large families.
const Face &regularFace(const QList<Face> &faces) {
    const auto distance = [](const Face &face) {
        return std::tuple(face.slant != FC_SLANT_ROMAN, std::abs(face.weight - FC_WEIGHT_REGULAR),
                          std::abs(face.width - FC_WIDTH_NORMAL));
    };
    const Face *best = &faces.first();
    for (const Face &face : faces) {
        if (distance(face) < distance(*best))
            best = &face;
    }
    return *best;
}

FontApplyError notInstalled(const QString &family) {
    return {FontApplyError::NotInstalled,
            QCoreApplication::translate("FontconfigLoadCheck",
                                        "The font family \"%1\" is not installed.")
                .arg(family)};
}

FontApplyError filesGone(const QString &family) {
    return {
        FontApplyError::NotInstalled,
        QCoreApplication::translate(
            "FontconfigLoadCheck", "The font files of the family \"%1\" are no longer on the disk.")
            .arg(family)};
}

FontApplyError fileNotLoadable(const QString &family, const QString &file) {
    return {
        FontApplyError::FileNotLoadable,
        QCoreApplication::translate(
            "FontconfigLoadCheck", "The font file \"%1\" of the family \"%2\" could not be loaded.")
            .arg(file, family)};
}

FontApplyError regularFileGone(const QString &family, const QString &file) {
    return {FontApplyError::FileNotLoadable,
            QCoreApplication::translate(
                "FontconfigLoadCheck",
                "The font file \"%1\" of the family \"%2\" is no longer on the disk.")
                .arg(file, family)};
}

FontApplyError fileRefused(const QString &family, const QString &file, const QString &reason) {
    return {
        FontApplyError::FileNotLoadable,
        QCoreApplication::translate(
            "FontconfigLoadCheck", "The font file \"%1\" of the family \"%2\" cannot be opened: %3")
            .arg(file, family, reason)};
}

FontApplyError glyphsUnreadable(const QString &family, const QString &file) {
    return {FontApplyError::FileNotLoadable,
            QCoreApplication::translate(
                "FontconfigLoadCheck",
                "The glyphs of the font file \"%1\" of the family \"%2\" cannot be read; the file "
                "is damaged.")
                .arg(file, family)};
}

FontApplyError noCharacters(const QString &family, const QString &file) {
    return {FontApplyError::NoCharacters,
            QCoreApplication::translate(
                "FontconfigLoadCheck",
                "The font file \"%1\" of the family \"%2\" has no characters that can be shown.")
                .arg(file, family)};
}

FontApplyError fileChanged(const QString &family, const QString &file) {
    return {FontApplyError::FileChanged,
            QCoreApplication::translate(
                "FontconfigLoadCheck",
                "The font file \"%1\" of the family \"%2\" was changed on the disk after it was "
                "loaded. Start the program again to show it.")
                .arg(file, family)};
}

// Each file of the faces opened once through the guarded open. fontconfig
// keeps listing the faces of an uninstalled font until it rescans its
// folders, and a file may have been swapped for something that is no font
// file at all; such a file stays closed, with the reason.
std::map<QString, GuardedFile> openFiles(const QList<Face> &faces) {
    std::map<QString, GuardedFile> files;
    for (const Face &face : faces) {
        if (files.find(face.file) == files.end())
            files.emplace(face.file, GuardedFile(face.file));
    }
    return files;
}

} // namespace

FontconfigLoadCheck::FontconfigLoadCheck(const FontconfigLibrary &library, QtFontSet &qtFonts)
    : m_library(library)
    , m_qtFonts(qtFonts) {}

std::optional<FontApplyError> FontconfigLoadCheck::loadForPreview(const QString &family) {
    // An exact name, up to case as Qt matches names: fontconfig's own lookups
    // would also take "DejaVuSans", and matching always finds a substitute.
    const QList<FcPattern *> patterns =
        family.isEmpty() ? QList<FcPattern *>() : m_library.facesOf(family);
    const QList<Face> faces = facesFrom(patterns);
    if (faces.isEmpty())
        return notInstalled(family);
    std::map<QString, GuardedFile> files = openFiles(faces);
    Stamps stamps;
    for (const Face &face : faces) {
        const GuardedFile &file = files.at(face.file);
        const bool listed = std::any_of(stamps.cbegin(), stamps.cend(),
                                        [&face](const auto &s) { return s.first == face.file; });
        if (file.isOpen() && !listed)
            stamps.append({face.file, file.stamp()});
    }
    if (stamps.isEmpty() && std::none_of(faces.cbegin(), faces.cend(), [](const Face &face) {
            return QFileInfo::exists(face.file);
        }))
        return filesGone(family);
    // Qt shows the regular face whether or not its file is still there.
    const Face &regular = regularFace(faces);
    GuardedFile &regularFile = files.at(regular.file);
    if (!regularFile.isOpen())
        return QFileInfo::exists(regular.file)
                   ? fileRefused(family, regular.file, regularFile.errorString())
                   : regularFileGone(family, regular.file);
    // Qt would read a changed file through the copy it loaded before, and
    // reading past the end of a file that has since shrunk ends the program.
    for (const auto &[file, stamp] : std::as_const(stamps)) {
        const auto loaded = m_loaded.constFind(file);
        if (loaded != m_loaded.constEnd() && *loaded != stamp)
            return fileChanged(family, file);
    }
    const QString key = family.toCaseFolded();
    const auto known = m_verdicts.constFind(key);
    if (known != m_verdicts.constEnd() && known->files == stamps)
        return known->error;
    Verdict verdict{stamps, judge(family, patterns, regular.file, regular.index,
                                  std::move(regularFile), stamps)};
    m_verdicts.insert(key, verdict);
    return verdict.error;
}

std::optional<FontApplyError> FontconfigLoadCheck::judge(const QString &family,
                                                         const QList<FcPattern *> &patterns,
                                                         const QString &regularFile, int index,
                                                         GuardedFile opened, const Stamps &files) {
    const QList<char32_t> sample = sampleCharacters(patterns);
    {
        // Read from the file's descriptor before Qt is given the path, so a
        // damaged file is found before Qt loads it for drawing.
        const FreeTypeFace face(m_freeType, std::move(opened), index);
        if (!face.isOpen())
            return fileNotLoadable(family, regularFile);
        if (sampleGlyphsOf(face.face(), sample) == SampleGlyphs::Unreadable)
            return glyphsUnreadable(family, regularFile);
    }
    // A file Qt cannot read leaves the family to its other files; whether the
    // face Qt then draws shows the family is judged next.
    m_qtFonts.add(patterns);
    for (const auto &[file, stamp] : files) {
        if (!m_loaded.contains(file))
            m_loaded.insert(file, stamp);
    }
    switch (glyphsQtDraws(family, m_qtFonts.styleNameFor(family, patterns), namesOf(patterns),
                          sample)) {
    case SampleGlyphs::NoCharacters:
        return noCharacters(family, regularFile);
    case SampleGlyphs::Unreadable:
        return glyphsUnreadable(family, regularFile);
    case SampleGlyphs::Shown:
        break;
    }
    return std::nullopt;
}

QStringList FontconfigLoadCheck::filesOf(const QString &family) const {
    const auto known = m_verdicts.constFind(family.toCaseFolded());
    QStringList files;
    if (known == m_verdicts.constEnd() || known->error)
        return files;
    for (const auto &[file, stamp] : known->files)
        files.append(file);
    return files;
}

QString FontconfigLoadCheck::styleNameFor(const QString &family) const {
    return m_qtFonts.styleNameFor(family);
}

} // namespace Typeloom
