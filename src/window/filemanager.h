// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

namespace Typeloom {

// The desktop's file manager, asked to show one file in its folder.
class FileManager {
    Q_DISABLE_COPY(FileManager)

public:
    FileManager() = default;
    virtual ~FileManager() = default;
    virtual void showFile(const QString &path) = 0;
};

// Asks the session's file manager over D-Bus (org.freedesktop.FileManager1's
// ShowItems) to open the file's folder with the file selected. Where no file
// manager answers, or it answers with an error, the folder is opened as a
// plain URL, which every desktop can do.
class DesktopFileManager : public QObject, public FileManager {
    Q_OBJECT
public:
    explicit DesktopFileManager(QObject *parent = nullptr);

    void showFile(const QString &path) override;

private:
    static void openFolderOf(const QString &path);
};

} // namespace Typeloom
