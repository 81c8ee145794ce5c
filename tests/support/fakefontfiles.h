// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontbackend/fontfiles.h"

#include <QCoreApplication>

// Opens no file: every one is refused as no font.
class FakeFontFiles : public FontFiles {
public:
    std::optional<QStringList> open(const QString &, QString *errorString) override {
        if (errorString)
            *errorString = QStringLiteral("not a font");
        return std::nullopt;
    }
    void close(const QString &) override {}
    QString openedFileOf(const QString &) const override { return {}; }
    QStringList installedFilesOf(const QString &) const override { return {}; }
    void refresh() override {}
};
