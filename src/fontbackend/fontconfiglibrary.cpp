// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/fontconfiglibrary.h"
#include "core/atomicfile.h"
#include "core/filelock.h"
#include "core/guardedfile.h"
#include "fontbackend/fontconfigfaceentry.h"
#include "fontbackend/fontfolderwalk.h"
#include "fontbackend/freetypeface.h"
#include "fontbackend/guardedfontscan.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fontconfig/fcfreetype.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <tuple>
#include <utility>

namespace Typeloom {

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
std::vector<PathStamp> stampsOf(FcConfig *rules, const std::vector<PathStamp> &folders) {
    std::vector<PathStamp> stamps;
    appendStamps(stamps, FcConfigGetConfigFiles(rules));
    stamps.insert(stamps.end(), folders.cbegin(), folders.cend());
    return stamps;
}

void addFaces(FaceTable::Builder &builder, const FcFontSet *faces, int from = 0) {
    for (int i = from; faces && i < faces->nfont; ++i)
        builder.add(faceEntryOf(faces->fonts[i]));
}

} // namespace

FontconfigLibrary::FontconfigLibrary(const QString &tableFile)
    : m_tableFile(tableFile) {
    // What a save killed half-way left beside the table is never read again.
    QString error;
    if (!m_tableFile.isEmpty() && !removeLeftTemporaries(m_tableFile, &error))
        std::fprintf(stderr, "Typeloom: the temporary files beside %s stay: %s\n",
                     qPrintable(m_tableFile), qPrintable(error));
    fc::ConfigPtr rules = fc::parsedConfiguration();
    if (rules && !loadSavedTable(rules))
        loadFromFontconfig(std::move(rules));
}

bool FontconfigLibrary::bringUpToDate() {
    if (isLoaded() && stampsAreCurrent(m_table.stamps()))
        return false;
    m_tableError.clear();
    // The set already loaded stays in use when fontconfig fails; the next
    // call tries again. The rules are parsed again, as a configuration file
    // may have changed.
    return loadFromFontconfig(fc::parsedConfiguration());
}

// Takes `rules` when the saved table is adopted. No table is a first start's;
// one that is there but cannot be read is said so, and replaced.
bool FontconfigLibrary::loadSavedTable(fc::ConfigPtr &rules) {
    if (m_tableFile.isEmpty())
        return false;
    const GuardedFile file(m_tableFile);
    const std::optional<QByteArray> bytes = file.isOpen() ? file.readAll() : std::nullopt;
    if (!bytes && QFileInfo::exists(m_tableFile)) {
        m_tableUnreadable = true;
        reportTableError(
            tr("the saved table of fonts %1 cannot be read: %2")
                .arg(m_tableFile, file.isOpen() ? qt_error_string(EIO) : file.errorString()));
    }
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
// and the set is dropped again once the table holds it. A folder fontconfig
// would stall on is read here instead (see FontFolderWalk).
bool FontconfigLibrary::loadFromFontconfig(fc::ConfigPtr rules) {
    if (!rules)
        return false;
    FcConfigAppFontClear(rules.get());
    const FontFolderWalk walk(rules.get());
    FaceTable::Builder builder(configurationKey(rules.get()),
                               stampsOf(rules.get(), walk.folderStamps()));
    readFolders(rules.get(), walk, builder);
    FcConfigAppFontClear(rules.get());
    m_rules = std::move(rules);
    adopt(builder.finish());
    m_fromSavedTable = false;
    save();
    return true;
}

// The faces go into the table in the order the folders are read. A folder
// fontconfig cannot read adds nothing, as in its own loading. What the
// program reads itself and cannot read is said, as those fonts are then
// missing from the list.
void FontconfigLibrary::readFolders(FcConfig *rules, const FontFolderWalk &walk,
                                    FaceTable::Builder &builder) {
    QStringList unread;
    for (const QByteArray &folder : walk.partlyListed())
        unread.append(QStringLiteral("%1 (%2)").arg(QFile::decodeName(folder),
                                                    tr("the folder could not be listed in full")));
    int tabled = 0;
    for (const FontFolderWalk::Step &step : walk.steps()) {
        switch (step.kind) {
        case FontFolderWalk::Step::Kind::Tree: {
            (void)FcConfigAppFontAddDir(rules, fc::asFc(step.folder));
            const FcFontSet *added = FcConfigGetFonts(rules, FcSetApplication);
            addFaces(builder, added, tabled);
            tabled = added ? added->nfont : 0;
            break;
        }
        case FontFolderWalk::Step::Kind::Cached:
            addFaces(builder, fc::FontSetPtr(FcCacheCopySet(step.cache)).get());
            break;
        case FontFolderWalk::Step::Kind::Files:
            for (const QByteArray &file : step.files) {
                const fc::FontSetPtr faces(FcFontSetCreate());
                QString refusal;
                if (faces && !scanFontFile(m_freeType, rules, file, faces.get(), &refusal))
                    unread.append(QStringLiteral("%1 (%2)").arg(QFile::decodeName(file), refusal));
                addFaces(builder, faces.get());
            }
            break;
        }
    }
    if (!unread.isEmpty())
        reportTableError(tr("a font folder holds a pipe or a device, on which fontconfig would "
                            "stall, so its fonts were read without fontconfig; these could not "
                            "be read: %1")
                             .arg(unread.join(QStringLiteral("; "))));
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
void FontconfigLibrary::save() {
    if (m_tableFile.isEmpty())
        return;
    // The atomic writer keeps the old file's permissions, so a table nobody
    // may read would be written again as one: it goes first. Only a file:
    // anything else in its place is refused by the writer, as it should be.
    if (std::exchange(m_tableUnreadable, false) && QFileInfo(m_tableFile).isFile())
        QFile::remove(m_tableFile);
    QString error;
    // Under the lock that the clean-up of left temporaries takes, so that
    // another copy starting meanwhile never removes this save's temporary.
    std::unique_ptr<QLockFile> lock;
    if (!QDir().mkpath(QFileInfo(m_tableFile).absolutePath()) ||
        !(lock = lockForUpdate(m_tableFile, &error)) ||
        !writeFileAtomically(m_tableFile, m_table.bytes(), &error))
        reportTableError(tr("the table of fonts could not be saved to %1: %2")
                             .arg(m_tableFile, error.isEmpty() ? tr("no folder") : error));
}

void FontconfigLibrary::reportTableError(const QString &error) {
    m_tableError = m_tableError.isEmpty() ? error : m_tableError + u'\n' + error;
    m_untoldErrors.append(error);
    std::fprintf(stderr, "Typeloom: %s\n", qPrintable(error));
}

bool FontconfigLibrary::hasFamily(const QString &family) const {
    if (isOpenedFamily(family))
        return true;
    return !facesNamed(family.toUtf8()).empty();
}

bool FontconfigLibrary::hasOutlineFamily(const QString &family) const {
    const QList<FcPattern *> opened = m_opened.facesOf(family);
    if (!opened.isEmpty())
        return std::any_of(opened.cbegin(), opened.cend(), fc::isOutline);
    const std::vector<quint32> faces = facesNamed(family.toUtf8());
    return std::any_of(faces.cbegin(), faces.cend(),
                       [this](quint32 face) { return m_table.outline(face); });
}

QList<FcPattern *> FontconfigLibrary::facesOf(const QString &family) const {
    const QList<FcPattern *> opened = m_opened.facesOf(family);
    if (!opened.isEmpty())
        return opened;
    QList<FcPattern *> faces;
    for (const quint32 face : facesNamed(family.toUtf8()))
        faces.append(patternOf(face));
    return inQtOrder(faces);
}

QList<FaceFile> FontconfigLibrary::faceFilesOf(const QString &family) const {
    const QList<FcPattern *> opened = m_opened.facesOf(family);
    if (opened.isEmpty())
        return installedFaceFilesOf(family);
    QList<FaceFile> files;
    for (FcPattern *face : opened) {
        int index = 0;
        FcPatternGetInteger(face, FC_INDEX, 0, &index);
        files.append({fc::stringOf(face, FC_FILE), index});
    }
    return files;
}

QList<FaceFile> FontconfigLibrary::installedFaceFilesOf(const QString &family) const {
    QList<FaceFile> files;
    for (const quint32 face : facesNamed(family.toUtf8()))
        files.append({QFile::decodeName(m_table.file(face).toByteArray()), m_table.index(face)});
    return files;
}

std::optional<QStringList> FontconfigLibrary::openFile(const QString &path, QString *errorString) {
    if (!isLoaded()) {
        if (errorString)
            *errorString = QCoreApplication::translate(
                "FontconfigLibrary", "fontconfig could not load its configuration.");
        return std::nullopt;
    }
    std::optional<QStringList> families = m_opened.open(path, m_rules.get(), errorString);
    if (families)
        ++m_generation;
    return families;
}

void FontconfigLibrary::closeFile(const QString &path) {
    m_opened.close(path);
    ++m_generation;
}

bool FontconfigLibrary::isOpenedFamily(const QString &family) const {
    return !m_opened.isEmpty() && !m_opened.facesOf(family).isEmpty();
}

const std::vector<FontconfigLibrary::NameEntry> &FontconfigLibrary::nameIndex() const {
    if (m_indexed)
        return m_names;
    m_names.clear();
    for (quint32 i = 0; i < quint32(m_table.size()); ++i) {
        m_table.forEachName(i, [this, i](const FaceTable::Name &name) {
            m_names.push_back({foldedNameHash(fc::asFc(name.text)), i});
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
        named = named || FcStrCmpIgnoreCase(fc::asFc(name.text), family) == 0;
    });
    return named;
}

// The face as fontconfig describes it when it scans the file, with the
// configuration's scan rules applied, read once per load. The file is opened
// through the guarded open and FreeType reads the face from that descriptor:
// a saved table, or the disk since it was written, may name a pipe or a
// device, which must neither stall nor flood the program. Such a file is
// treated as a missing one.
FcPattern *FontconfigLibrary::patternOf(quint32 face) const {
    auto known = m_patterns.find(face);
    if (known != m_patterns.end())
        return known->second.get();
    const QByteArrayView file = m_table.file(face);
    const FreeTypeFace read(m_freeType, GuardedFile(QString::fromUtf8(file)), m_table.index(face));
    fc::PatternPtr pattern(read.isOpen()
                               ? FcFreeTypeQueryFace(read.face(), fc::asFc(file),
                                                     unsigned(m_table.index(face)), nullptr)
                               : nullptr);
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
    FcPatternAddString(pattern.get(), FC_FILE, fc::asFc(m_table.file(face)));
    FcPatternAddInteger(pattern.get(), FC_INDEX, m_table.index(face));
    for (const FaceTable::Name &name : m_table.names(face))
        FcPatternAddString(pattern.get(), FC_FAMILY, fc::asFc(name.text));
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

} // namespace Typeloom
