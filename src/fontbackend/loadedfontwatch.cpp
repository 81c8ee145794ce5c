// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/loadedfontwatch.h"

namespace Typeloom {

LoadedFontWatch::LoadedFontWatch(QObject *parent)
    : QObject(parent) {
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this,
            [this] { Q_EMIT fontFilesChanged(m_family); });
}

void LoadedFontWatch::watch(const QString &family, const QStringList &files) {
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    m_family = family;
    if (!files.isEmpty())
        m_watcher.addPaths(files);
}

} // namespace Typeloom
