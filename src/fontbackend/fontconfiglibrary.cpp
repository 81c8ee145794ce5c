#include "fontbackend/fontconfiglibrary.h"
#include "core/atomicfile.h"
#include "fontbackend/fontconfigfaceentry.h"

#include <QByteArrayView>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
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

// A table's texts end in a NUL, as fontconfig's strings do.
const FcChar8 *asFc(QByteArrayView text) {
    return reinterpret_cast<const FcChar8 *>(text.data());
}

// Calls `visit` with each string of `strings`, which it then releases.
template <typename Visit> void forEachString(FcStrList *strings, Visit &&visit) {
    const fc::StrListPtr list(strings);
    while (const FcChar8 *string = list ? FcStrListNext(list.get()) : nullptr)
        visit(QByteArray(reinterpret_cast<const char *>(string)));
}

// What names the set besides the stamped files: fontconfig's version, the
// environment it reads its configuration and the user's folders from, and the
// font folders the configuration names.
QByteArray configurationKey(FcConfig *rules) {
    QByteArray key = "fontconfig=" + QByteArray::number(FcGetVersion()) + '\n';
    for (const char *variable : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "HOME",
                                 "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        key.append(variable).append('=').append(qgetenv(variable)).append('\n');
    forEachString(FcConfigGetConfigDirs(rules),
                  [&key](const QByteArray &dir) { key.append("dir=").append(dir).append('\n'); });
    return key;
}

void appendStamps(std::vector<PathStamp> &stamps, FcStrList *paths) {
    forEachString(paths,
                  [&stamps](const QByteArray &path) { stamps.push_back(PathStamp::of(path)); });
}

// A set stays as loaded while its configuration files and its font folders
// (every one found below the configured ones too) keep their times, as
// fontconfig judges its own caches. fontconfig compares folder times in whole
// seconds, so a font installed in the second of the last load would go
// unseen; these are exact.
std::vector<PathStamp> stampsOf(FcConfig *rules, const std::vector<QByteArray> &folders) {
    std::vector<PathStamp> stamps;
    appendStamps(stamps, FcConfigGetConfigFiles(rules));
    for (const QByteArray &folder : folders)
        stamps.push_back(PathStamp::of(folder));
    return stamps;
}

// The configured font folders and every folder below them, as fontconfig's
// caches of them record it, in the order fontconfig itself visits them.
std::vector<QByteArray> fontFoldersOf(FcConfig *rules) {
    std::vector<QByteArray> folders;
    forEachString(FcConfigGetFontDirs(rules),
                  [&folders](const QByteArray &folder) { folders.push_back(folder); });
    for (size_t i = 0; i < folders.size(); ++i) {
        FcCache *cache = FcDirCacheRead(asFc(folders[i]), FcFalse, rules);
        if (!cache)
            continue;
        for (int sub = 0; sub < FcCacheNumSubdir(cache); ++sub) {
            const QByteArray folder(reinterpret_cast<const char *>(FcCacheSubdir(cache, sub)));
            if (std::find(folders.cbegin(), folders.cend(), folder) == folders.cend())
                folders.push_back(folder);
        }
        FcDirCacheUnload(cache);
    }
    return folders;
}

} // namespace

FontconfigLibrary::FontconfigLibrary(const QString &tableFile)
    : m_tableFile(tableFile) {
    fc::ConfigPtr rules = fc::parsedConfiguration();
    if (rules && !loadSavedTable(rules))
        loadFromFontconfig(std::move(rules));
}

bool FontconfigLibrary::bringUpToDate() {
    if (isLoaded() && stampsAreCurrent(m_table.stamps()))
        return false;
    // The set already loaded stays in use when fontconfig fails; the next
    // call tries again. The rules are parsed again, as a configuration file
    // may have changed.
    return loadFromFontconfig(fc::parsedConfiguration());
}

// Takes `rules` when the saved table is adopted.
bool FontconfigLibrary::loadSavedTable(fc::ConfigPtr &rules) {
    const std::optional<QByteArray> bytes =
        m_tableFile.isEmpty() ? std::nullopt : readWholeFile(m_tableFile);
    std::optional<FaceTable> saved = bytes ? FaceTable::read(*bytes) : std::nullopt;
    if (!saved || saved->key() != configurationKey(rules.get()) ||
        !stampsAreCurrent(saved->stamps()))
        return false;
    m_rules = std::move(rules);
    adopt(std::move(*saved));
    m_fromSavedTable = true;
    return true;
}

// The set is read from the parsed rules themselves, so the configuration is
// parsed once: each configured folder goes into their application set, where
// fontconfig applies its own selection rules as it would for the system set,
// and the set is dropped again once the table holds it.
bool FontconfigLibrary::loadFromFontconfig(fc::ConfigPtr rules) {
    if (!rules)
        return false;
    std::vector<QByteArray> configured;
    forEachString(FcConfigGetFontDirs(rules.get()),
                  [&configured](const QByteArray &folder) { configured.push_back(folder); });
    FcConfigAppFontClear(rules.get());
    // A folder fontconfig cannot read adds nothing, as in its own loading.
    for (const QByteArray &folder : configured)
        (void)FcConfigAppFontAddDir(rules.get(), asFc(folder));
    FaceTable::Builder builder(configurationKey(rules.get()),
                               stampsOf(rules.get(), fontFoldersOf(rules.get())));
    const FcFontSet *fonts = FcConfigGetFonts(rules.get(), FcSetApplication);
    for (int i = 0; fonts && i < fonts->nfont; ++i)
        builder.add(faceEntryOf(fonts->fonts[i]));
    FcConfigAppFontClear(rules.get());
    m_rules = std::move(rules);
    adopt(builder.finish());
    m_fromSavedTable = false;
    save();
    return true;
}

void FontconfigLibrary::adopt(FaceTable table) {
    m_table = std::move(table);
    m_names.clear();
    m_indexed = false;
    m_patterns.clear();
    ++m_generation;
}

// A table that cannot be saved costs only the next start's speed; the program
// says so and goes on with the table in memory.
void FontconfigLibrary::save() const {
    if (m_tableFile.isEmpty())
        return;
    QString error;
    if (!QDir().mkpath(QFileInfo(m_tableFile).absolutePath()) ||
        !writeFileAtomically(m_tableFile, m_table.bytes(), &error))
        std::fprintf(stderr, "Typeloom: the table of fonts could not be saved to %s: %s\n",
                     qPrintable(m_tableFile),
                     qPrintable(error.isEmpty() ? QStringLiteral("no folder") : error));
}

bool FontconfigLibrary::hasFamily(const QString &family) const {
    return !facesNamed(family.toUtf8()).empty();
}

bool FontconfigLibrary::hasOutlineFamily(const QString &family) const {
    const std::vector<quint32> faces = facesNamed(family.toUtf8());
    return std::any_of(faces.cbegin(), faces.cend(),
                       [this](quint32 face) { return m_table.outline(face); });
}

QList<FcPattern *> FontconfigLibrary::facesOf(const QString &family) const {
    QList<FcPattern *> faces;
    for (const quint32 face : facesNamed(family.toUtf8()))
        faces.append(patternOf(face));
    return inQtOrder(faces);
}

const std::vector<FontconfigLibrary::NameEntry> &FontconfigLibrary::nameIndex() const {
    if (m_indexed)
        return m_names;
    m_names.clear();
    for (quint32 i = 0; i < quint32(m_table.size()); ++i) {
        m_table.forEachName(i, [this, i](const FaceTable::Name &name) {
            m_names.push_back({foldedNameHash(asFc(name.text)), i});
        });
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
std::vector<quint32> FontconfigLibrary::facesNamed(const QByteArray &family) const {
    if (family.isEmpty())
        return {};
    const auto *wanted = reinterpret_cast<const FcChar8 *>(family.constData());
    const std::vector<NameEntry> &names = nameIndex();
    const quint32 hash = foldedNameHash(wanted);
    auto entry = std::lower_bound(names.cbegin(), names.cend(), hash,
                                  [](const NameEntry &e, quint32 h) { return e.hash < h; });
    std::vector<quint32> faces;
    for (; entry != names.cend() && entry->hash == hash; ++entry) {
        if ((faces.empty() || faces.back() != entry->face) && isNamed(entry->face, wanted))
            faces.push_back(entry->face);
    }
    return faces;
}

bool FontconfigLibrary::isNamed(quint32 face, const FcChar8 *family) const {
    bool named = false;
    m_table.forEachName(face, [&named, family](const FaceTable::Name &name) {
        named = named || FcStrCmpIgnoreCase(asFc(name.text), family) == 0;
    });
    return named;
}

// The face as fontconfig describes it when it scans the file, with the
// configuration's scan rules applied, read once per load.
FcPattern *FontconfigLibrary::patternOf(quint32 face) const {
    auto known = m_patterns.find(face);
    if (known != m_patterns.end())
        return known->second.get();
    int faces = 0;
    fc::PatternPtr pattern(
        FcFreeTypeQuery(asFc(m_table.file(face)), m_table.index(face), nullptr, &faces));
    if (pattern)
        FcConfigSubstitute(m_rules.get(), pattern.get(), FcMatchScan);
    else
        pattern = standInFor(face);
    return m_patterns.emplace(face, std::move(pattern)).first->second.get();
}

// What the table knows of a face whose file is gone or no longer reads: its
// file, index, names and whether it had outlines. The font check then opens
// the file and reports what became of it.
fc::PatternPtr FontconfigLibrary::standInFor(quint32 face) const {
    fc::PatternPtr pattern(FcPatternCreate());
    if (!pattern)
        return pattern;
    FcPatternAddString(pattern.get(), FC_FILE, asFc(m_table.file(face)));
    FcPatternAddInteger(pattern.get(), FC_INDEX, m_table.index(face));
    for (const FaceTable::Name &name : m_table.names(face))
        FcPatternAddString(pattern.get(), FC_FAMILY, asFc(name.text));
    FcPatternAddBool(pattern.get(), FC_OUTLINE, m_table.outline(face));
    return pattern;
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
        FcFontSetList(m_rules.get(), sets, 1, anything.get(), objects.get()));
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
