// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontbackend/fontconfighandles.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace Typeloom {

class FontconfigLibrary;

// The faces Qt knows. Qt reads every face of its fontconfig configuration the
// first time it uses a font, which grows with the collection; so before
// QApplication exists Qt is given a configuration of its own that holds only the
// faces the window draws. A family the program shows later (previewed, in the
// character map, printed) joins Qt's database at its first use and stays.
class QtFontSet {
public:
    // `windowFacesFile` keeps the window's faces between runs; without one
    // they are read from their files at every start.
    explicit QtFontSet(FontconfigLibrary &library, QString windowFacesFile = {});

    // Run before QApplication is created. Each choice lists a family and its
    // stand-ins; the first one installed with outline faces is given to Qt
    // with its regular and bold faces, the only ones the window draws, and so
    // is the family fontconfig draws `desktopFamily` in. The faces come from
    // the window faces saved by an earlier start when the table of faces is
    // the same. An error text when Qt is left with the system's whole set.
    std::optional<QString> installWindowFaces(const QList<QStringList> &choices,
                                              const QString &desktopFamily);

    // Gives Qt the faces of `family` it does not have yet. False when Qt could
    // not read one of the family's files, or when one is no file the guarded
    // open lets through (it is left out).
    bool add(const QString &family);
    // The same for faces of a family already looked up.
    bool add(const QList<FcPattern *> &faces);

    // Gives Qt the family that fontconfig matches to `family` (an alias such as
    // "Sans Serif" or a desktop font), so the desktop's own font draws as it
    // would with every face known.
    bool addMatchOf(const QString &family);

    // The style name `family` must be asked for with, so that Qt draws the
    // family's own faces. Empty unless Qt files the name only as a second name
    // of another family's faces, in the same style ("DejaVu Sans Light" of the
    // DejaVu Sans ExtraLight face): asked for plainly, such a name leads Qt to
    // that other family's regular face.
    QString styleNameFor(const QString &family) const;
    // The same for the family's faces, already looked up.
    QString styleNameFor(const QString &family, const QList<FcPattern *> &faces) const;

private:
    std::optional<QString> install(const QList<FcPattern *> &faces);
    QList<FcPattern *> regularAndBoldOf(const QString &family) const;
    QStringList preferredFamilies(const QString &family) const;
    void dropInstalledVersionsOf(const QList<FcPattern *> &faces);

    FontconfigLibrary &m_library;
    QString m_windowFacesFile;
    // The families given as the window's faces: their other faces join only
    // when a family is shown on its own.
    QStringList m_windowFamilies;
    // Qt's configuration holds these faces (file#index) from the start ...
    QSet<QString> m_faces;
    // ... and these files were registered with it afterwards, each with all
    // its faces, under the id Qt gave them.
    QHash<QString, int> m_files;
};

} // namespace Typeloom
