// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/guardedfile.h"
#include "fontbackend/fontconfighandles.h"
#include "fontbackend/fontloadcheck.h"
#include "fontbackend/freetypeface.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

namespace Typeloom {

class FontconfigLibrary;
class QtFontSet;

// Checks a family against the program's own fontconfig configuration: opens
// the file of each face through the one guarded open, reads the regular face
// with FreeType from that descriptor, gives the family's files to Qt only then,
// and judges the family by the face Qt really draws. This runs when a font is
// previewed, never while listing. A verdict is kept for as long as the
// family's files keep their stamps, so showing a family again reads no font
// data. The files Qt was given are remembered, to refuse them once they change
// on the disk.
class FontconfigLoadCheck : public FontLoadCheck {
public:
    FontconfigLoadCheck(const FontconfigLibrary &library, QtFontSet &qtFonts);

    std::optional<FontApplyError> loadForPreview(const QString &family) override;
    QStringList filesOf(const QString &family) const override;
    QString styleNameFor(const QString &family) const override;

private:
    // Each file of a family that the guarded open let through, with its stamp,
    // in the order of the family's faces.
    using Stamps = QList<QPair<QString, FileStamp>>;
    struct Verdict {
        Stamps files;
        std::optional<FontApplyError> error;
    };

    // Reads the regular face from its file, then gives Qt the family and
    // judges what Qt draws of it.
    std::optional<FontApplyError> judge(const QString &family, const QList<FcPattern *> &patterns,
                                        const QString &regularFile, int index, GuardedFile opened,
                                        const Stamps &files);

    const FontconfigLibrary &m_library;
    QtFontSet &m_qtFonts;
    FreeTypeLibrary m_freeType;
    // The files Qt was given, as they were then.
    QHash<QString, FileStamp> m_loaded;
    // By the case-folded family name, as Qt matches names.
    QHash<QString, Verdict> m_verdicts;
};

} // namespace Typeloom
