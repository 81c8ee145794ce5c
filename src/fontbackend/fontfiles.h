// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace Typeloom {

// Font files the user opens in this run, beside the installed fonts.
class FontFiles {
    Q_DISABLE_COPY(FontFiles)

public:
    FontFiles() = default;
    virtual ~FontFiles();

    // Lists the file's families for the rest of the run; nullopt with the
    // reason when it is not a font file that can be read.
    virtual std::optional<QStringList> open(const QString &path, QString *errorString) = 0;
    // Drops an opened file from the run.
    virtual void close(const QString &path) = 0;
    // The opened file the family's faces come from; empty when the family
    // comes from installed files only.
    virtual QString openedFileOf(const QString &family) const = 0;
    // The files of the family's installed faces.
    virtual QStringList installedFilesOf(const QString &family) const = 0;
    // Reads the installed fonts again when a font folder changed.
    virtual void refresh() = 0;
};

} // namespace Typeloom
