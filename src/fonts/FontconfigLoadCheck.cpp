#include "fonts/FontconfigLoadCheck.h"
#include "fonts/FontconfigHandles.h"
#include "fonts/glyphcoverage.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QList>
#include <QRawFont>

#include <sys/stat.h>

#include <cstdlib>
#include <tuple>

namespace {

// Large enough for every format to build glyph metrics; bitmap faces pick their
// nearest strike.
constexpr qreal ProbePixelSize = 12;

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

// fontconfig's listing ignores blanks as well as case, so "DejaVuSans" would find
// "DejaVu Sans"; Qt only ignores case. Keep the faces one of whose names is the
// family up to case.
bool hasFamilyName(FcPattern *pattern, const QString &family) {
    for (int i = 0;; ++i) {
        const QString name = fc::stringOf(pattern, FC_FAMILY, i);
        if (name.isEmpty())
            return false;
        if (name.compare(family, Qt::CaseInsensitive) == 0)
            return true;
    }
}

// The faces fontconfig lists for the family.
QList<Face> familyFaces(const QString &family) {
    const fc::PatternPtr query(FcPatternCreate());
    const fc::ObjectSetPtr objects(
        FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr));
    if (!query || !objects)
        return {};
    FcPatternAddString(query.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()));
    const fc::FontSetPtr found(FcFontList(nullptr, query.get(), objects.get()));
    if (!found)
        return {};

    QList<Face> faces;
    for (int i = 0; i < found->nfont; ++i) {
        FcPattern *pattern = found->fonts[i];
        const QString file = fc::stringOf(pattern, FC_FILE);
        if (file.isEmpty() || !hasFamilyName(pattern, family))
            continue;
        faces.append({file, intOf(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR),
                      intOf(pattern, FC_SLANT, FC_SLANT_ROMAN),
                      intOf(pattern, FC_WIDTH, FC_WIDTH_NORMAL)});
    }
    return faces;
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

std::optional<FontApplyError>
FontconfigLoadCheck::checkFontCanBeApplied(const QString &family) const {
    // Both are asked: Qt answers yes for a family that fontconfig only substitutes
    // (an alias such as "Arial" mapped to another font), and fontconfig alone does
    // not say whether Qt can apply the name.
    if (family.isEmpty() || !QFontDatabase::hasFamily(family))
        return notInstalled(family);
    const QList<Face> faces = familyFaces(family);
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
    if (!QRawFont(file, ProbePixelSize).isValid())
        return fileNotLoadable(family, file);
    // Before Qt is asked for the family: Qt would read a changed file through
    // the copy it loaded before, and reading past the end of a file that has
    // since shrunk ends the program.
    for (const Face &face : present) {
        if (m_loaded.contains(face.file) && m_loaded.value(face.file) != FileStamp::of(face.file))
            return fileChanged(family, face.file);
    }
    QFont drawn(family);
    drawn.setPixelSize(int(ProbePixelSize));
    if (!drawsAnyEightBitCode(QRawFont::fromFont(drawn)))
        return noCharacters(family, file);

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
