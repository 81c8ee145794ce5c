// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontbackend/fontconfighandles.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace Typeloom {

// The faces of font files the user opened in this run (from the command line,
// a drop on the window): listed beside the installed ones until the run ends,
// and found first under their family names, so that a family opened from
// another file than the installed one shows the opened file's own faces.
class OpenedFontFiles {
public:
    // Reads every face of the file through the guarded open; the listed
    // family names of its faces, or nullopt with the reason when it is no
    // font that fontconfig reads.
    std::optional<QStringList> open(const QString &path, FcConfig *rules, QString *errorString);
    // Forgets the file's faces.
    void close(const QString &path);

    bool isEmpty() const { return m_faces.empty(); }
    // The opened faces named `family` up to case.
    QList<FcPattern *> facesOf(const QString &family) const;
    // Every opened face, for the catalogue.
    QList<FcPattern *> all() const;

private:
    std::vector<fc::PatternPtr> m_faces;
};

} // namespace Typeloom
