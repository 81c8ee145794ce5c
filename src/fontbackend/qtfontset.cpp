// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/qtfontset.h"
#include "core/guardedfile.h"
#include "fontbackend/fontconfigfaceentry.h"
#include "fontbackend/fontconfiglibrary.h"
#include "fontbackend/windowfacestore.h"

#include <QFontDatabase>

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace Typeloom {

namespace {

// Whether Qt files `face` under `family` when it reads the face, as its
// fontconfig database does: under the first name, and under a later one in the
// first one's language with a style name different from the first style.
bool qtFilesUnder(FcPattern *face, const QString &family) {
    const QString firstLanguage = fc::stringOf(face, FC_FAMILYLANG, 0);
    const QString firstStyle = fc::stringOf(face, FC_STYLE, 0);
    for (int i = 0;; ++i) {
        const QString name = fc::stringOf(face, FC_FAMILY, i);
        if (name.isEmpty())
            return false;
        if (name.compare(family, Qt::CaseInsensitive) != 0)
            continue;
        if (i == 0)
            return true;
        const QString language = fc::stringOf(face, FC_FAMILYLANG, i);
        const QString style = fc::stringOf(face, FC_STYLE, i);
        if ((language.isEmpty() ? firstLanguage : language) == firstLanguage &&
            (style.isEmpty() ? firstStyle : style) != firstStyle)
            return true;
    }
}

// How far a face is from the upright, regular, normal-width face Qt draws a
// family in when asked for nothing else.
auto distanceFromUpright(FcPattern *face, int weight) {
    const auto valueOf = [face](const char *object, int fallback) {
        int value = fallback;
        FcPatternGetInteger(face, object, 0, &value);
        return value;
    };
    return std::tuple(valueOf(FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN,
                      std::abs(valueOf(FC_WEIGHT, FC_WEIGHT_REGULAR) - weight),
                      std::abs(valueOf(FC_WIDTH, FC_WIDTH_NORMAL) - FC_WIDTH_NORMAL));
}

auto distanceFromRegular(FcPattern *face) {
    return distanceFromUpright(face, FC_WEIGHT_REGULAR);
}

// The face of `faces` nearest to upright at `weight`, in normal width.
FcPattern *nearestUpright(const QList<FcPattern *> &faces, int weight) {
    return *std::min_element(faces.cbegin(), faces.cend(), [weight](FcPattern *a, FcPattern *b) {
        return distanceFromUpright(a, weight) < distanceFromUpright(b, weight);
    });
}

// A file can hold several faces, each of its own family.
QString faceKey(FcPattern *face) {
    int index = 0;
    FcPatternGetInteger(face, FC_INDEX, 0, &index);
    return fc::stringOf(face, FC_FILE) + QLatin1Char('#') + QString::number(index);
}

// The rules and aliases of the system's configuration (hinting, the desktop's
// generic names), without its font folders, so that Qt reads only the faces put
// in; fontconfig never rescans it behind the program's back. They are the
// library's own, already parsed: a start parses the configuration once.
fc::ConfigPtr configWithoutFolders(FcConfig *rules) {
    fc::ConfigPtr config(rules ? FcConfigReference(rules) : nullptr);
    const auto *noFolders =
        reinterpret_cast<const FcChar8 *>("<fontconfig><reset-dirs/></fontconfig>");
    if (!config || !FcConfigParseAndLoadFromMemory(config.get(), noFolders, FcTrue))
        return nullptr;
    FcConfigSetRescanInterval(config.get(), 0);
    return config;
}

} // namespace

QtFontSet::QtFontSet(FontconfigLibrary &library, QString windowFacesFile)
    : m_library(library)
    , m_windowFacesFile(std::move(windowFacesFile)) {}

std::optional<QString> QtFontSet::installWindowFaces(const QList<QStringList> &choices,
                                                     const QString &desktopFamily) {
    if (!m_library.isLoaded())
        return QStringLiteral("fontconfig could not load its configuration.");
    // Chosen by the table alone: no font file is read to choose them.
    m_windowFamilies.clear();
    for (const QStringList &choice : choices) {
        const auto drawn = std::find_if(choice.cbegin(), choice.cend(), [this](const QString &f) {
            return m_library.hasOutlineFamily(f);
        });
        if (drawn != choice.cend())
            m_windowFamilies.append(*drawn);
    }
    const QStringList desktopNames = preferredFamilies(desktopFamily);
    const auto desktop = std::find_if(desktopNames.cbegin(), desktopNames.cend(),
                                      [this](const QString &f) { return m_library.hasFamily(f); });
    if (desktop != desktopNames.cend())
        m_windowFamilies.append(*desktop);

    const WindowFaceStore store(m_windowFacesFile);
    const QByteArray choice = WindowFaceStore::choiceOf(m_library.faces(), m_windowFamilies);
    if (const std::optional<std::vector<fc::PatternPtr>> saved = store.read(choice)) {
        QList<FcPattern *> faces;
        for (const fc::PatternPtr &face : *saved)
            faces.append(face.get());
        return install(faces);
    }
    QList<FcPattern *> faces;
    for (const QString &family : std::as_const(m_windowFamilies)) {
        for (FcPattern *face : regularAndBoldOf(family)) {
            if (!faces.contains(face))
                faces.append(face);
        }
    }
    store.write(choice, faces);
    return install(faces);
}

// Read from their files, as fontconfig's scan describes them.
QList<FcPattern *> QtFontSet::regularAndBoldOf(const QString &family) const {
    const QList<FcPattern *> faces = m_library.facesOf(family);
    if (faces.isEmpty())
        return {};
    FcPattern *regular = nearestUpright(faces, FC_WEIGHT_REGULAR);
    FcPattern *bold = nearestUpright(faces, FC_WEIGHT_BOLD);
    return regular == bold ? QList<FcPattern *>{regular} : QList<FcPattern *>{regular, bold};
}

std::optional<QString> QtFontSet::install(const QList<FcPattern *> &faces) {
    fc::ConfigPtr config = configWithoutFolders(m_library.config());
    // Made current, the configuration builds its empty set of system fonts.
    if (!config || !FcConfigSetCurrent(config.get()))
        return QStringLiteral("fontconfig could not make the configuration of the window's fonts.");
    FcFontSet *system = FcConfigGetFonts(config.get(), FcSetSystem);
    for (FcPattern *face : faces) {
        const QString key = faceKey(face);
        // Qt opens the file by its path when it first draws the face.
        if (m_faces.contains(key) || !isOpenableFile(fc::stringOf(face, FC_FILE)))
            continue;
        FcPattern *copy = FcPatternDuplicate(face);
        if (!system || !copy || !FcFontSetAdd(system, copy)) {
            if (copy)
                FcPatternDestroy(copy);
            return QStringLiteral("fontconfig could not take the face %1.").arg(key);
        }
        m_faces.insert(key);
    }
    return std::nullopt;
}

bool QtFontSet::add(const QString &family) {
    return add(m_library.facesOf(family));
}

bool QtFontSet::addMatchOf(const QString &family) {
    const QStringList names = preferredFamilies(family);
    const auto installed = std::find_if(
        names.cbegin(), names.cend(), [this](const QString &f) { return m_library.hasFamily(f); });
    // A window family already has the faces the window draws it in.
    return installed == names.cend() ||
           m_windowFamilies.contains(*installed, Qt::CaseInsensitive) ||
           add(m_library.facesOf(*installed));
}

bool QtFontSet::add(const QList<FcPattern *> &faces) {
    dropInstalledVersionsOf(faces);
    bool read = true;
    for (FcPattern *face : faces) {
        const QString file = fc::stringOf(face, FC_FILE);
        if (file.isEmpty() || m_files.contains(file) || m_faces.contains(faceKey(face)))
            continue;
        // Qt reads every face of the file, by its path: checked right before,
        // so that a pipe or a device put in the file's place is never handed
        // over.
        const int id = isOpenableFile(file) ? QFontDatabase::addApplicationFont(file) : -1;
        if (id < 0)
            read = false;
        else
            m_files.insert(file, id);
    }
    return read;
}

// A family opened from a file of its own while another version is installed
// is drawn from the opened file: the installed version's files Qt was given
// for an earlier preview leave, or Qt could take either. Files that came with
// the window's faces stay; they are the window's own families.
void QtFontSet::dropInstalledVersionsOf(const QList<FcPattern *> &faces) {
    if (m_library.openedFiles().isEmpty())
        return;
    const QList<FcPattern *> opened = m_library.openedFiles().all();
    for (FcPattern *face : faces) {
        if (!opened.contains(face) || m_files.contains(fc::stringOf(face, FC_FILE)))
            continue;
        for (const QString &family : listedFamilyNames(face)) {
            for (const FaceFile &installed : m_library.installedFaceFilesOf(family)) {
                const auto given = m_files.constFind(installed.file);
                if (given == m_files.cend())
                    continue;
                QFontDatabase::removeApplicationFont(*given);
                m_files.erase(given);
            }
        }
    }
}

QString QtFontSet::styleNameFor(const QString &family) const {
    return styleNameFor(family, m_library.facesOf(family));
}

QString QtFontSet::styleNameFor(const QString &family, const QList<FcPattern *> &faces) const {
    if (faces.isEmpty() || std::any_of(faces.cbegin(), faces.cend(), [&family](FcPattern *face) {
            return qtFilesUnder(face, family);
        }))
        return {};
    const auto regular =
        std::min_element(faces.cbegin(), faces.cend(), [](FcPattern *a, FcPattern *b) {
            return distanceFromRegular(a) < distanceFromRegular(b);
        });
    return fc::stringOf(*regular, FC_STYLE);
}

// fontconfig's substitution turns a name into the families it prefers for it,
// best first (an alias such as "Sans Serif" into "DejaVu Sans", ...); the first
// installed one is drawn. Only names are compared: matching a pattern would
// score every installed face.
QStringList QtFontSet::preferredFamilies(const QString &family) const {
    const fc::PatternPtr pattern(FcPatternCreate());
    if (!pattern || family.isEmpty())
        return {};
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()));
    FcConfigSubstitute(m_library.config(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    QStringList families;
    for (int i = 0;; ++i) {
        const QString name = fc::stringOf(pattern.get(), FC_FAMILY, i);
        if (name.isEmpty())
            return families;
        families.append(name);
    }
}

} // namespace Typeloom
