// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/freetypeface.h"

#include <cerrno>
#include <unistd.h>

namespace Typeloom {

FreeTypeLibrary::FreeTypeLibrary() {
    if (FT_Init_FreeType(&m_library) != 0)
        m_library = nullptr;
}

FreeTypeLibrary::~FreeTypeLibrary() {
    if (m_library)
        FT_Done_FreeType(m_library);
}

FreeTypeFace::FreeTypeFace(const FreeTypeLibrary &library, GuardedFile file, int index)
    : m_file(std::move(file)) {
    if (!library.handle() || !m_file.isOpen() || index < 0)
        return;
    m_stream.size = static_cast<unsigned long>(m_file.size());
    m_stream.descriptor.value = m_file.descriptor();
    m_stream.read = &FreeTypeFace::readFromFile;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &m_stream;
    // The lower 16 bits pick the face in a collection; FreeType takes the
    // named instance from the bits above them, as fontconfig gives them.
    if (FT_Open_Face(library.handle(), &args, FT_Long(index), &m_face) != 0)
        m_face = nullptr;
}

FreeTypeFace::~FreeTypeFace() {
    if (m_face)
        FT_Done_Face(m_face);
}

// FreeType asks for `count` bytes at `offset`; a count of 0 asks only whether
// it may seek there. The file has the size it had when it was opened; one cut
// shorter since gives fewer bytes, which FreeType takes as a damaged font.
unsigned long FreeTypeFace::readFromFile(FT_Stream stream, unsigned long offset,
                                         unsigned char *buffer, unsigned long count) {
    if (count == 0)
        return offset <= stream->size ? 0 : 1;
    const int fd = int(stream->descriptor.value);
    unsigned long done = 0;
    while (done < count) {
        const ssize_t got = ::pread(fd, buffer + done, count - done, off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<unsigned long>(got);
    }
    return done;
}

} // namespace Typeloom
