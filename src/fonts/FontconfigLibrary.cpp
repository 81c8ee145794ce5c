#include "fonts/FontconfigLibrary.h"

#include <sys/stat.h>

namespace {

// What Qt's font database asks for when it lists the whole set. fontconfig
// orders a listing by a hash of the values asked for, so the same objects give
// the faces of a family in the order Qt met them.
fc::ObjectSetPtr qtListingObjects() {
    return fc::ObjectSetPtr(FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_WEIGHT, FC_SLANT, FC_SPACING,
                                             FC_FILE, FC_INDEX, FC_LANG, FC_CHARSET, FC_FOUNDRY,
                                             FC_SCALABLE, FC_PIXEL_SIZE, FC_WIDTH, FC_FAMILYLANG,
                                             FC_CAPABILITY, nullptr));
}

int faceIndexOf(FcPattern *face) {
    int index = 0;
    FcPatternGetInteger(face, FC_INDEX, 0, &index);
    return index;
}

bool isSameFace(FcPattern *a, FcPattern *b) {
    return faceIndexOf(a) == faceIndexOf(b) && fc::stringOf(a, FC_FILE) == fc::stringOf(b, FC_FILE);
}

// A quick test before fontconfig's full comparison, which folds case through
// Unicode tables: names whose first letters differ as plain ASCII differ.
bool mayBeSameName(const FcChar8 *name, const QByteArray &wanted) {
    if (wanted.isEmpty())
        return false;
    const auto lower = [](uchar c) { return c >= 'A' && c <= 'Z' ? uchar(c + ('a' - 'A')) : c; };
    const uchar mine = name[0];
    const uchar theirs = uchar(wanted[0]);
    return mine >= 0x80 || theirs >= 0x80 || lower(mine) == lower(theirs);
}

} // namespace

FontconfigLibrary::FontconfigLibrary() {
    load(fc::ConfigPtr(FcInitLoadConfigAndFonts()));
}

bool FontconfigLibrary::bringUpToDate() {
    if (m_config && FcConfigUptoDate(m_config.get()) && folderStamps() == m_folders)
        return false;
    fc::ConfigPtr fresh(FcInitLoadConfigAndFonts());
    // The set already loaded stays in use; the next call tries again.
    if (!fresh)
        return false;
    load(std::move(fresh));
    return true;
}

void FontconfigLibrary::load(fc::ConfigPtr config) {
    m_config = std::move(config);
    m_faces.clear();
    ++m_generation;
    if (!m_config)
        return;
    m_folders = folderStamps();
    for (const FcSetName set : {FcSetSystem, FcSetApplication}) {
        const FcFontSet *fonts = FcConfigGetFonts(m_config.get(), set);
        if (fonts)
            m_faces.insert(m_faces.end(), fonts->fonts, fonts->fonts + fonts->nfont);
    }
}

std::vector<FontconfigLibrary::FolderStamp> FontconfigLibrary::folderStamps() const {
    std::vector<FolderStamp> stamps;
    if (!m_config)
        return stamps;
    // The folders of the configuration and every folder found below them.
    const fc::StrListPtr folders(FcConfigGetFontDirs(m_config.get()));
    while (const FcChar8 *folder = folders ? FcStrListNext(folders.get()) : nullptr) {
        FolderStamp stamp{QByteArray(reinterpret_cast<const char *>(folder))};
        struct stat status {};
        // A folder that is missing now but was there (or the reverse) differs
        // in its stamp, so both are noticed.
        if (::stat(stamp.path.constData(), &status) == 0) {
            stamp.seconds = status.st_mtim.tv_sec;
            stamp.nanoseconds = status.st_mtim.tv_nsec;
        }
        stamps.push_back(stamp);
    }
    return stamps;
}

QList<FcPattern *> FontconfigLibrary::facesOf(const QString &family) const {
    return facesOf(QStringList{family}).constFirst();
}

// A plain pass with fontconfig's own case-blind comparison: a lookup costs a
// few milliseconds at 50,000 faces, where an index of every name would cost
// far more to build at start-up and to keep.
QList<QList<FcPattern *>> FontconfigLibrary::facesOf(const QStringList &families) const {
    std::vector<QByteArray> wanted;
    for (const QString &family : families)
        wanted.push_back(family.toUtf8());
    QList<QList<FcPattern *>> found(families.size());
    for (FcPattern *face : m_faces) {
        FcChar8 *name = nullptr;
        for (int n = 0; FcPatternGetString(face, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
            for (int i = 0; i < int(wanted.size()); ++i) {
                // A face carries the same name once for each language that has it.
                if (mayBeSameName(name, wanted[i]) &&
                    FcStrCmpIgnoreCase(
                        name, reinterpret_cast<const FcChar8 *>(wanted[i].constData())) == 0 &&
                    (found[i].isEmpty() || found[i].constLast() != face))
                    found[i].append(face);
            }
        }
    }
    for (QList<FcPattern *> &faces : found)
        faces = inQtOrder(faces);
    return found;
}

QList<FcPattern *> FontconfigLibrary::inQtOrder(const QList<FcPattern *> &faces) const {
    if (faces.size() < 2)
        return faces;
    const fc::FontSetPtr familySet(FcFontSetCreate());
    const fc::PatternPtr anything(FcPatternCreate());
    const fc::ObjectSetPtr objects = qtListingObjects();
    if (!familySet || !anything || !objects)
        return faces;
    for (FcPattern *face : std::as_const(faces)) {
        // The set releases what it holds.
        FcPatternReference(face);
        FcFontSetAdd(familySet.get(), face);
    }
    FcFontSet *sets[] = {familySet.get()};
    const fc::FontSetPtr listed(
        FcFontSetList(m_config.get(), sets, 1, anything.get(), objects.get()));
    if (!listed)
        return faces;
    QList<FcPattern *> ordered;
    for (int i = 0; i < listed->nfont; ++i) {
        for (FcPattern *face : std::as_const(faces)) {
            if (isSameFace(listed->fonts[i], face) && !ordered.contains(face)) {
                ordered.append(face);
                break;
            }
        }
    }
    // A face the listing merged with another keeps its place at the end.
    for (FcPattern *face : std::as_const(faces)) {
        if (!ordered.contains(face))
            ordered.append(face);
    }
    return ordered;
}
