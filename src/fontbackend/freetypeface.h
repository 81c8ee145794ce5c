// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/guardedfile.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Typeloom {

// FreeType's library object. Each user keeps its own: a library and the faces
// opened from it are used from one thread at a time.
class FreeTypeLibrary {
public:
    FreeTypeLibrary();
    ~FreeTypeLibrary();
    FreeTypeLibrary(const FreeTypeLibrary &) = delete;
    FreeTypeLibrary &operator=(const FreeTypeLibrary &) = delete;

    // Null when FreeType could not start; no face opens then.
    FT_Library handle() const { return m_library; }

private:
    FT_Library m_library = nullptr;
};

// One face of a font file, read by FreeType through the descriptor of the one
// guarded open. FreeType reads only the parts of the file the caller asks
// about, never the whole file, and a pipe or a device in the file's place is
// refused before FreeType sees it. The file's descriptor stays open as long as
// the face.
class FreeTypeFace {
public:
    // `index` is the face's number in the file, with the named instance of a
    // variable font in its upper bits, as fontconfig counts faces.
    FreeTypeFace(const FreeTypeLibrary &library, GuardedFile file, int index);
    ~FreeTypeFace();
    // FreeType keeps the address of the stream it reads through.
    FreeTypeFace(const FreeTypeFace &) = delete;
    FreeTypeFace &operator=(const FreeTypeFace &) = delete;

    // False when the guarded open refused the file (see file()) or FreeType
    // could not read a face from it.
    bool isOpen() const { return m_face != nullptr; }
    FT_Face face() const { return m_face; }
    const GuardedFile &file() const { return m_file; }

private:
    static unsigned long readFromFile(FT_Stream stream, unsigned long offset, unsigned char *buffer,
                                      unsigned long count);

    GuardedFile m_file;
    FT_StreamRec m_stream{};
    FT_Face m_face = nullptr;
};

} // namespace Typeloom
