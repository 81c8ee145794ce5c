// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontbackend/fontconfighandles.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace Typeloom {

class FaceTable;

// The faces the window is drawn in, as fontconfig described them when they
// were read from their files, kept beside the table of faces they were chosen
// from. A later start whose table and chosen families are the same, and whose
// face files are unchanged, gives them to Qt without reading a font file.
class WindowFaceStore {
public:
    explicit WindowFaceStore(QString file)
        : m_file(std::move(file)) {}

    // What the saved faces depend on: the table they were chosen from (its
    // configuration and stamps) and the families asked for.
    static QByteArray choiceOf(const FaceTable &table, const QStringList &families);

    // The faces saved for `choice`; nothing when there are none, when they
    // were saved for another choice, or when a face's file has changed since.
    std::optional<std::vector<fc::PatternPtr>> read(const QByteArray &choice) const;
    // Saves `faces` for `choice`. A store that cannot be written costs only
    // the next start's reading of these files.
    void write(const QByteArray &choice, const QList<FcPattern *> &faces) const;

private:
    QString m_file;
};

} // namespace Typeloom
