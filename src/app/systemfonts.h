// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontbackend/fontconfiglibrary.h"
#include "fontbackend/qtfontset.h"

namespace Typeloom {

// The program's own fontconfig configuration and the faces Qt is given, shared
// by the real font services for the whole run.
class SystemFonts {
public:
    // `fontTable` keeps the table of installed faces between runs, and the
    // window's faces beside it; without one the table is built and the
    // window's faces are read at every start.
    explicit SystemFonts(const QString &fontTable = {})
        : m_library(fontTable)
        , m_qtFonts(m_library, windowFacesFileBeside(fontTable)) {}
    // Where the program keeps its table of installed faces: in the user's
    // cache folder, as it can always be built again.
    static QString fontTableFile();
    // The window's faces are kept in the table's folder, under a name that
    // cannot pass for one of the table's left temporaries (a dot and six
    // letters after its name), which start-up removes.
    static QString windowFacesFileBeside(const QString &fontTable);
    SystemFonts(const SystemFonts &) = delete;
    SystemFonts &operator=(const SystemFonts &) = delete;

    // Run before QApplication exists, so that Qt's first use of a font reads
    // only the window's faces, however many fonts are installed. When Qt cannot
    // be given a set of its own it keeps the system's whole set: the program
    // works, only slower to start, and says so on the standard error.
    // `scriptFaces` are the language's faces for a script the window's own
    // lack; the first one installed is given too, and Qt draws that script's
    // characters of every text in it.
    void installWindowFaces(const QStringList &scriptFaces = {});

    // Run once QApplication exists: gives Qt the desktop's own font, when the
    // platform theme names a family that Qt was not given.
    void addDesktopFont();

    FontconfigLibrary &library() { return m_library; }
    QtFontSet &qtFonts() { return m_qtFonts; }

private:
    FontconfigLibrary m_library;
    QtFontSet m_qtFonts;
};

} // namespace Typeloom
