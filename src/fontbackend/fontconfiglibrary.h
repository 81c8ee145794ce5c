// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/facetable.h"
#include "fontbackend/fontconfighandles.h"
#include "fontbackend/fontfacts.h"
#include "fontbackend/freetypeface.h"
#include "fontbackend/openedfontfiles.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

#include <unordered_map>
#include <vector>

namespace Typeloom {

class FontFolderWalk;

// The program's own view of the system's whole font set. Qt draws from a
// configuration of its own that holds only the faces the window needs
// (QtFontSet); the catalogue, the font check and every file lookup come here,
// so Qt never reads the whole collection.
//
// The set is the one the environment's configuration names (FONTCONFIG_FILE,
// else the system's). What listing and lookups need of it is kept in a table
// of faces, saved between runs: while no configuration file and no font folder
// has changed, the program starts from the saved table and fontconfig never
// loads its cache of every face, which is many times larger. Faces are read
// from their files only when a family is looked up; pattern pointers handed
// out stay valid until the next reload.
class FontconfigLibrary {
    Q_DECLARE_TR_FUNCTIONS(FontconfigLibrary)
public:
    // `tableFile` keeps the table between runs; without one it is built from
    // fontconfig's caches at every start.
    explicit FontconfigLibrary(const QString &tableFile = {});

    // False when fontconfig could not load a configuration: nothing is listed.
    bool isLoaded() const { return m_rules != nullptr; }
    // The configuration's rules (aliases, substitutions) without its fonts,
    // parsed once per load; Qt's configuration of the window's faces is this
    // one, its font folders left out.
    FcConfig *config() const { return m_rules.get(); }
    // Whether the faces came from the saved table, not from fontconfig.
    bool startedFromSavedTable() const { return m_fromSavedTable; }
    // What went wrong at the last load, if anything: the saved table could
    // not be read, or not be saved (which costs only the speed of the next
    // start), or fonts of a folder fontconfig would stall on could not be
    // read. Also said on stderr.
    QString tableError() const { return m_tableError; }
    // The errors reported since the last call, for the user.
    QStringList takeUntoldErrors() { return std::exchange(m_untoldErrors, {}); }

    // Loads the set again when a font folder or a configuration file changed
    // since the last load. True when it did.
    bool bringUpToDate();
    // Counts the loads, so that what is built from the faces can be kept until
    // the next one.
    int generation() const { return m_generation; }

    // Every face of the set, system fonts first.
    const FaceTable &faces() const { return m_table; }

    // Whether a face carries `family` as one of its names, up to case; with
    // `outline`, a face FreeType read outlines from. No file is read.
    bool hasFamily(const QString &family) const;
    bool hasOutlineFamily(const QString &family) const;

    // The faces one of whose family names is `family` up to case (any of a
    // face's names, localised ones too), in the order Qt's own listing of the
    // whole set would meet them: among faces that fit a request equally well,
    // Qt takes the one it met first. A face whose file can no longer be read
    // is described from the table, so the font check finds what is wrong.
    QList<FcPattern *> facesOf(const QString &family) const;
    // The files and indexes of the same faces, in the set's order, from the
    // table alone: no file is read.
    QList<FaceFile> faceFilesOf(const QString &family) const;
    // The files of the family's installed faces, whether or not a file
    // opened in this run holds the family too.
    QList<FaceFile> installedFaceFilesOf(const QString &family) const;

    // Font files opened in this run join the set until it ends. Their faces
    // are found before the installed ones of the same name, by every lookup
    // above. The listed families of the file, or nullopt with the reason.
    std::optional<QStringList> openFile(const QString &path, QString *errorString = nullptr);
    void closeFile(const QString &path);
    // Whether the family's faces come from a file opened in this run.
    bool isOpenedFamily(const QString &family) const;
    const OpenedFontFiles &openedFiles() const { return m_opened; }

private:
    // One family name of one face, by a hash of the name as fontconfig folds
    // its case; sorted by hash, then by the face's place in the set.
    struct NameEntry {
        quint32 hash = 0;
        quint32 face = 0;
    };

    bool loadSavedTable(fc::ConfigPtr &rules);
    bool loadFromFontconfig(fc::ConfigPtr rules);
    void readFolders(FcConfig *rules, const FontFolderWalk &walk, FaceTable::Builder &builder);
    void adopt(FaceTable table);
    void save();
    void reportTableError(const QString &error);
    const std::vector<NameEntry> &nameIndex() const;
    std::vector<quint32> facesNamed(const QByteArray &family) const;
    bool isNamed(quint32 face, const FcChar8 *family) const;
    FcPattern *patternOf(quint32 face) const;
    fc::PatternPtr standInFor(quint32 face) const;
    QList<FcPattern *> inQtOrder(const QList<FcPattern *> &faces) const;

    QString m_tableFile;
    QString m_tableError;
    QStringList m_untoldErrors;
    // A saved table that is there but could not be read, to be replaced.
    bool m_tableUnreadable = false;
    fc::ConfigPtr m_rules;
    FaceTable m_table;
    bool m_fromSavedTable = false;
    // Built at the first lookup after a load: one pass over the set, where
    // each lookup would otherwise pass over every face again.
    mutable std::vector<NameEntry> m_names;
    mutable bool m_indexed = false;
    // The faces read so far, by their place in the table.
    mutable std::unordered_map<quint32, fc::PatternPtr> m_patterns;
    // Reads the faces looked up.
    FreeTypeLibrary m_freeType;
    int m_generation = 0;
    OpenedFontFiles m_opened;
};

} // namespace Typeloom
