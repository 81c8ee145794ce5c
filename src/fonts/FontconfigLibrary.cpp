#include "fonts/FontconfigLibrary.h"

#include <sys/stat.h>

#include <algorithm>
#include <tuple>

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

// FNV-1a over the name as fontconfig's case-blind comparison sees it: two
// names it holds equal hash alike. ASCII folds here; other names are folded by
// fontconfig itself, with the same rules its comparison walks by.
quint32 foldedNameHash(const FcChar8 *name) {
    quint32 hash = 2166136261u;
    const auto add = [&hash](FcChar8 c) { hash = (hash ^ c) * 16777619u; };
    const FcChar8 *c = name;
    while (*c && *c < 0x80)
        ++c;
    if (*c == 0) {
        for (c = name; *c; ++c)
            add(*c >= 'A' && *c <= 'Z' ? FcChar8(*c + ('a' - 'A')) : *c);
        return hash;
    }
    FcChar8 *folded = FcStrDowncase(name);
    if (!folded)
        return hash;
    for (c = folded; *c; ++c)
        add(*c);
    FcStrFree(folded);
    return hash;
}

bool isNamed(FcPattern *face, const FcChar8 *family) {
    FcChar8 *name = nullptr;
    for (int n = 0; FcPatternGetString(face, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
        if (FcStrCmpIgnoreCase(name, family) == 0)
            return true;
    }
    return false;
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
    m_names.clear();
    m_indexed = false;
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

QList<QList<FcPattern *>> FontconfigLibrary::facesOf(const QStringList &families) const {
    QList<QList<FcPattern *>> found;
    found.reserve(families.size());
    for (const QString &family : families)
        found.append(inQtOrder(facesNamed(family.toUtf8())));
    return found;
}

const std::vector<FontconfigLibrary::NameEntry> &FontconfigLibrary::nameIndex() const {
    if (m_indexed)
        return m_names;
    m_names.clear();
    for (quint32 i = 0; i < quint32(m_faces.size()); ++i) {
        FcChar8 *name = nullptr;
        for (int n = 0; FcPatternGetString(m_faces[i], FC_FAMILY, n, &name) == FcResultMatch; ++n)
            m_names.push_back({foldedNameHash(name), i});
    }
    std::sort(m_names.begin(), m_names.end(), [](const NameEntry &a, const NameEntry &b) {
        return std::tie(a.hash, a.face) < std::tie(b.hash, b.face);
    });
    m_indexed = true;
    return m_names;
}

// The faces one of whose names is `family` up to case, in the set's order. A
// face carries the same name once for each language that has it; it is taken
// once.
QList<FcPattern *> FontconfigLibrary::facesNamed(const QByteArray &family) const {
    if (family.isEmpty())
        return {};
    const auto *wanted = reinterpret_cast<const FcChar8 *>(family.constData());
    const std::vector<NameEntry> &names = nameIndex();
    const quint32 hash = foldedNameHash(wanted);
    auto entry = std::lower_bound(names.cbegin(), names.cend(), hash,
                                  [](const NameEntry &e, quint32 h) { return e.hash < h; });
    QList<FcPattern *> faces;
    for (; entry != names.cend() && entry->hash == hash; ++entry) {
        FcPattern *face = m_faces[entry->face];
        if ((faces.isEmpty() || faces.constLast() != face) && isNamed(face, wanted))
            faces.append(face);
    }
    return faces;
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
