// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontbackend/fontfiles.h"

namespace Typeloom {

class FontconfigLibrary;

// Opened font files as faces of the program's fontconfig set.
class FontconfigFontFiles : public FontFiles {
public:
    explicit FontconfigFontFiles(FontconfigLibrary &library);

    std::optional<QStringList> open(const QString &path, QString *errorString) override;
    void close(const QString &path) override;
    QString openedFileOf(const QString &family) const override;
    QStringList installedFilesOf(const QString &family) const override;
    void refresh() override;

private:
    FontconfigLibrary &m_library;
};

} // namespace Typeloom
