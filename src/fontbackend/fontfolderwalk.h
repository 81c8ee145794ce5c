// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/facetable.h"

#include <QByteArray>

#include <fontconfig/fontconfig.h>

#include <map>
#include <set>
#include <vector>

namespace Typeloom {

// The configured font folders and every folder below them, looked at before
// fontconfig reads any of them. fontconfig scans a folder whose cache is
// missing or out of date by handing every entry but a folder to FreeType,
// which opens it by its path: a pipe nobody writes to, or a device, stalls
// that open for good. A folder whose cache is valid is never scanned, so only
// folders without one are listed here, and only their entries' kinds are
// looked at, nothing is opened.
//
// The walk then says how each configured folder is to be read: a tree none
// of whose folders holds such an entry goes to fontconfig whole; a folder
// that holds one, or lies above one that does, is read by the program itself
// (from its cache when it has a valid one, else its files through the guarded
// open), and its subfolders are looked at in turn.
class FontFolderWalk {
public:
    struct Step {
        enum class Kind {
            Tree,   // the folder and all below it, for fontconfig
            Cached, // the faces of the folder's valid cache, not of its subfolders
            Files,  // the folder's font files, to be read through the guarded open
        };
        Kind kind = Kind::Tree;
        QByteArray folder;
        FcCache *cache = nullptr;
        std::vector<QByteArray> files;
    };

    // Walks the folders `rules` names. The caches found stay loaded until the
    // walk ends, so fontconfig's reading of the same folders maps none again.
    explicit FontFolderWalk(FcConfig *rules);
    ~FontFolderWalk();
    FontFolderWalk(const FontFolderWalk &) = delete;
    FontFolderWalk &operator=(const FontFolderWalk &) = delete;

    // Each folder once, configured ones and those below, in the order
    // fontconfig visits them, each stamped before it was looked at: a change
    // made while the set is read is seen at the next check.
    const std::vector<PathStamp> &folderStamps() const { return m_stamps; }
    // How to read the configured folders, in fontconfig's order.
    const std::vector<Step> &steps() const { return m_steps; }
    // Folders without a valid cache whose listing failed part of the way:
    // what they hold is not known, so they are read as the odd ones are.
    const std::vector<QByteArray> &partlyListed() const { return m_partlyListed; }

private:
    struct Folder {
        FcCache *cache = nullptr;
        // Without a valid cache: the entries fontconfig would read as fonts,
        // by name, as it sorts them.
        std::vector<QByteArray> files;
        // The subfolders fontconfig visits, in its order.
        std::vector<QByteArray> subfolders;
        // Subfolders fontconfig's scan leaves out (their names begin with a
        // dot), looked at all the same: a later fontconfig may read them.
        std::vector<QByteArray> hidden;
        // Holds an entry that is neither a file nor a folder, without a valid
        // cache, or could not be listed in full.
        bool odd = false;
        enum class Mark { Unknown, Visiting, Clean, Tainted } mark = Mark::Unknown;
    };

    Folder look(FcConfig *rules, const QByteArray &path);
    void list(const QByteArray &path, Folder &folder);
    bool isTainted(const QByteArray &path);
    void plan(const QByteArray &path, std::set<QByteArray> &planned);

    std::map<QByteArray, Folder> m_folders;
    std::vector<PathStamp> m_stamps;
    std::vector<Step> m_steps;
    std::vector<QByteArray> m_partlyListed;
};

} // namespace Typeloom
