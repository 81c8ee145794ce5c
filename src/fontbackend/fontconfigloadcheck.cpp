#include "fontbackend/fontconfigloadcheck.h"

#include "core/previewsize.h"
#include "fontbackend/fontconfiglibrary.h"
#include "fontbackend/glyphcoverage.h"
#include "fontbackend/qtfontset.h"

#include <QFileInfo>
#include <QFont>
#include <QList>
#include <QRawFont>
#include <QSet>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace {

// Large enough for every format to build glyph metrics; bitmap faces pick their
// nearest strike.
constexpr qreal kProbePixelSize = 12;

struct Face {
    QString file;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    int width = FC_WIDTH_NORMAL;
};

int intOf(FcPattern *pattern, const char *object, int fallback) {
    int value = fallback;
    FcPatternGetInteger(pattern, object, 0, &value);
    return value;
}

QList<Face> facesFrom(const QList<FcPattern *> &patterns) {
    QList<Face> faces;
    for (FcPattern *pattern : patterns) {
        const QString file = fc::stringOf(pattern, FC_FILE);
        if (!file.isEmpty())
            faces.append({file, intOf(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR),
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

// What the faces Qt draws `family` with show of it, over the preview's sizes:
// Drawn as soon as one size draws the family's own glyphs. A size at which Qt
// takes another family (it has no face of the family near that size that reads
// the script) counts as drawing nothing.
EightBitGlyphs glyphsQtDraws(const QString &family, const QString &styleName,
                             const QSet<QString> &names) {
    EightBitGlyphs best = EightBitGlyphs::NoCharacters;
    for (int points = kSmallestPreviewSize; points <= kLargestPreviewSize; ++points) {
        QFont font(family);
        font.setStyleName(styleName);
        font.setPointSize(points);
        const QRawFont face = QRawFont::fromFont(font);
        if (!names.contains(face.familyName().toCaseFolded()))
            continue;
        const EightBitGlyphs glyphs = eightBitGlyphsOf(face);
        if (glyphs == EightBitGlyphs::Drawn)
            return glyphs;
        best = std::max(best, glyphs);
    }
    return best;
}

// fontconfig keeps listing the faces of an uninstalled font until it rescans its
// directories; the files themselves are gone at once.
QList<Face> facesOnDisk(const QList<Face> &faces) {
    QList<Face> present;
    for (const Face &face : faces) {
        if (QFileInfo::exists(face.file))
            present.append(face);
    }
    return present;
}

// The face the preview shows first: upright, then nearest to regular weight, then
// nearest to normal width. Loading one face keeps the check fast for large families.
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
            QStringLiteral("The font family \"%1\" is not installed.").arg(family)};
}

FontApplyError filesGone(const QString &family) {
    return {FontApplyError::NotInstalled,
            QStringLiteral("The font files of the family \"%1\" are no longer on the disk.")
                .arg(family)};
}

FontApplyError fileNotLoadable(const QString &family, const QString &file) {
    return {FontApplyError::FileNotLoadable,
            QStringLiteral("The font file \"%1\" of the family \"%2\" could not be loaded.")
                .arg(file, family)};
}

FontApplyError regularFileGone(const QString &family, const QString &file) {
    return {FontApplyError::FileNotLoadable,
            QStringLiteral("The font file \"%1\" of the family \"%2\" is no longer on the disk.")
                .arg(file, family)};
}

FontApplyError glyphsUnreadable(const QString &family, const QString &file) {
    return {FontApplyError::FileNotLoadable,
            QStringLiteral("The glyphs of the font file \"%1\" of the family \"%2\" cannot be "
                           "read; the file is damaged.")
                .arg(file, family)};
}

FontApplyError noCharacters(const QString &family, const QString &file) {
    return {FontApplyError::NoCharacters,
            QStringLiteral("The font file \"%1\" of the family \"%2\" has no characters "
                           "that can be shown.")
                .arg(file, family)};
}

FontApplyError fileChanged(const QString &family, const QString &file) {
    return {FontApplyError::FileChanged,
            QStringLiteral("The font file \"%1\" of the family \"%2\" was changed on the "
                           "disk after it was loaded. Start the program again to show it.")
                .arg(file, family)};
}

} // namespace

// A file rewritten in place keeps its name but not its size or time; one
// replaced by a new file also changes its inode.
FontconfigLoadCheck::FileStamp FontconfigLoadCheck::FileStamp::of(const QString &file) {
    struct stat status {};
    if (::stat(QFile::encodeName(file).constData(), &status) != 0)
        return {};
    return {quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
            qint64(status.st_mtim.tv_sec), qint64(status.st_mtim.tv_nsec)};
}

FontconfigLoadCheck::FontconfigLoadCheck(const FontconfigLibrary &library, QtFontSet &qtFonts)
    : m_library(library)
    , m_qtFonts(qtFonts) {}

std::optional<FontApplyError>
FontconfigLoadCheck::checkFontCanBeApplied(const QString &family) const {
    // An exact name, up to case as Qt matches names: fontconfig's own lookups
    // would also take "DejaVuSans", and matching always finds a substitute.
    const QList<FcPattern *> patterns =
        family.isEmpty() ? QList<FcPattern *>() : m_library.facesOf(family);
    const QList<Face> faces = facesFrom(patterns);
    if (faces.isEmpty())
        return notInstalled(family);
    const QList<Face> present = facesOnDisk(faces);
    if (present.isEmpty())
        return filesGone(family);
    // Qt shows the regular face whether or not its file is still there.
    const QString file = regularFace(faces).file;
    if (!QFileInfo::exists(file))
        return regularFileGone(family, file);
    // Read from a fresh copy of the file's bytes, so a damaged file is found
    // before Qt loads it for drawing.
    const QRawFont copy(file, kProbePixelSize);
    if (!copy.isValid())
        return fileNotLoadable(family, file);
    if (eightBitGlyphsOf(copy) == EightBitGlyphs::Unreadable)
        return glyphsUnreadable(family, file);
    // Before Qt is given the family: Qt would read a changed file through
    // the copy it loaded before, and reading past the end of a file that has
    // since shrunk ends the program.
    for (const Face &face : present) {
        if (m_loaded.contains(face.file) && m_loaded.value(face.file) != FileStamp::of(face.file))
            return fileChanged(family, face.file);
    }
    // A file Qt cannot read leaves the family to its other files; whether the
    // face Qt then draws shows the family is judged next.
    m_qtFonts.add(patterns);
    switch (glyphsQtDraws(family, m_qtFonts.styleNameFor(family, patterns), namesOf(patterns))) {
    case EightBitGlyphs::NoCharacters:
        return noCharacters(family, file);
    case EightBitGlyphs::Unreadable:
        return glyphsUnreadable(family, file);
    case EightBitGlyphs::Drawn:
        break;
    }

    QStringList files;
    for (const Face &face : present) {
        m_loaded.insert(face.file, FileStamp::of(face.file));
        files.append(face.file);
    }
    m_familyFiles.insert(family.toCaseFolded(), files);
    return std::nullopt;
}

QStringList FontconfigLoadCheck::filesOf(const QString &family) const {
    return m_familyFiles.value(family.toCaseFolded());
}

QString FontconfigLoadCheck::styleNameFor(const QString &family) const {
    return m_qtFonts.styleNameFor(family);
}
