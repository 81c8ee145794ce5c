// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/fontfolderwalk.h"
#include "fontbackend/fontconfighandles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace Typeloom {

namespace {

enum class EntryKind { File, Folder, Other, Unreachable };

// What an entry is once links are followed. The kind the listing gives is
// taken as it is; only a link, or a file system that gives no kind, costs a
// look at the entry itself. An entry that cannot be looked at (a dangling or
// looping link, a folder one may not enter) cannot be opened either, by
// fontconfig or anyone: it is nothing.
EntryKind kindOf(int folder, const dirent &entry) {
    switch (entry.d_type) {
    case DT_REG:
        return EntryKind::File;
    case DT_DIR:
        return EntryKind::Folder;
    case DT_LNK:
    case DT_UNKNOWN:
        break;
    default:
        return EntryKind::Other;
    }
    struct stat status {};
    if (::fstatat(folder, entry.d_name, &status, 0) != 0)
        return EntryKind::Unreachable;
    if (S_ISREG(status.st_mode))
        return EntryKind::File;
    return S_ISDIR(status.st_mode) ? EntryKind::Folder : EntryKind::Other;
}

bool isDotOrDotDot(const char *name) {
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

} // namespace

FontFolderWalk::FontFolderWalk(FcConfig *rules) {
    std::vector<QByteArray> configured;
    const fc::StrListPtr dirs(FcConfigGetFontDirs(rules));
    while (const FcChar8 *dir = dirs ? FcStrListNext(dirs.get()) : nullptr)
        configured.emplace_back(reinterpret_cast<const char *>(dir));

    // Breadth first, as fontconfig goes: every folder is looked at once, even
    // when two configured trees share it.
    std::deque<QByteArray> waiting(configured.cbegin(), configured.cend());
    while (!waiting.empty()) {
        const QByteArray path = std::move(waiting.front());
        waiting.pop_front();
        if (m_folders.count(path))
            continue;
        m_stamps.push_back(PathStamp::of(path));
        const Folder &folder = m_folders.emplace(path, look(rules, path)).first->second;
        waiting.insert(waiting.end(), folder.subfolders.cbegin(), folder.subfolders.cend());
        waiting.insert(waiting.end(), folder.hidden.cbegin(), folder.hidden.cend());
    }

    for (const QByteArray &root : configured) {
        std::set<QByteArray> planned;
        plan(root, planned);
    }
}

FontFolderWalk::~FontFolderWalk() {
    for (const auto &[path, folder] : m_folders) {
        if (folder.cache)
            FcDirCacheUnload(folder.cache);
    }
}

// A valid cache is all fontconfig reads of a folder, and all the walk needs:
// the folder is not listed. Its subfolders are the cache's.
FontFolderWalk::Folder FontFolderWalk::look(FcConfig *rules, const QByteArray &path) {
    Folder folder;
    folder.cache = FcDirCacheLoad(fc::asFc(path), rules, nullptr);
    if (!folder.cache) {
        list(path, folder);
        return folder;
    }
    for (int i = 0; i < FcCacheNumSubdir(folder.cache); ++i)
        folder.subfolders.emplace_back(
            reinterpret_cast<const char *>(FcCacheSubdir(folder.cache, i)));
    return folder;
}

// The entries of a folder fontconfig would scan, by kind, with the paths
// fontconfig gives them. A folder that cannot be opened adds nothing, there
// as here.
void FontFolderWalk::list(const QByteArray &path, Folder &folder) {
    DIR *dir = ::opendir(path.constData());
    if (!dir)
        return;
    const int fd = ::dirfd(dir);
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0) {
                folder.odd = true;
                m_partlyListed.push_back(path);
            }
            break;
        }
        if (isDotOrDotDot(entry->d_name))
            continue;
        const bool hidden = entry->d_name[0] == '.';
        QByteArray entryPath = path + '/' + entry->d_name;
        switch (kindOf(fd, *entry)) {
        case EntryKind::File:
            if (!hidden)
                folder.files.push_back(std::move(entryPath));
            break;
        case EntryKind::Folder:
            (hidden ? folder.hidden : folder.subfolders).push_back(std::move(entryPath));
            break;
        case EntryKind::Other:
            folder.odd = true;
            break;
        case EntryKind::Unreachable:
            break;
        }
    }
    ::closedir(dir);
    std::sort(folder.files.begin(), folder.files.end());
    std::sort(folder.subfolders.begin(), folder.subfolders.end());
}

// Whether fontconfig, handed the folder, would come to scan one that stalls
// it. A path leads only to longer ones, but a cache may name anything: a
// folder met again on its own way down counts as clean there.
bool FontFolderWalk::isTainted(const QByteArray &path) {
    const auto found = m_folders.find(path);
    if (found == m_folders.end())
        return false;
    Folder &folder = found->second;
    switch (folder.mark) {
    case Folder::Mark::Clean:
    case Folder::Mark::Visiting:
        return false;
    case Folder::Mark::Tainted:
        return true;
    case Folder::Mark::Unknown:
        break;
    }
    folder.mark = Folder::Mark::Visiting;
    bool tainted = folder.odd;
    for (const std::vector<QByteArray> *below : {&folder.subfolders, &folder.hidden}) {
        for (const QByteArray &subfolder : *below)
            tainted = isTainted(subfolder) || tainted;
    }
    folder.mark = tainted ? Folder::Mark::Tainted : Folder::Mark::Clean;
    return tainted;
}

// fontconfig reads each folder of one configured tree once.
void FontFolderWalk::plan(const QByteArray &path, std::set<QByteArray> &planned) {
    if (!planned.insert(path).second)
        return;
    if (!isTainted(path)) {
        m_steps.push_back({Step::Kind::Tree, path, nullptr, {}});
        return;
    }
    const Folder &folder = m_folders.at(path);
    if (folder.cache)
        m_steps.push_back({Step::Kind::Cached, path, folder.cache, {}});
    else
        m_steps.push_back({Step::Kind::Files, path, nullptr, folder.files});
    for (const QByteArray &subfolder : folder.subfolders)
        plan(subfolder, planned);
}

} // namespace Typeloom
