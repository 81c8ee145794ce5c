// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Typeloom {

// Watches the files of the family the preview shows. Qt keeps reading a font
// through the copy of its file it loaded first, so once the file is rewritten
// (a newer version copied over it) the next glyph Qt needs could be read past
// the end of the file and end the program.
class LoadedFontWatch : public QObject {
    Q_OBJECT
public:
    explicit LoadedFontWatch(QObject *parent = nullptr);

    // Stops watching the family watched so far.
    void watch(const QString &family, const QStringList &files);

Q_SIGNALS:
    void fontFilesChanged(const QString &family);

private:
    QFileSystemWatcher m_watcher;
    QString m_family;
};

} // namespace Typeloom
