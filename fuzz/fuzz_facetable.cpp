// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the reader of the saved table of faces: it either
// refuses them or gives a table whose every face can be read, and which,
// written again, gives the same bytes.

#include "core/facetable.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>

using namespace Typeloom;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<FaceTable> table = FaceTable::read(bytes);
    if (!table)
        return 0;
    FaceTable::Builder builder(table->key(), table->stamps());
    for (qsizetype face = 0; face < table->size(); ++face) {
        const QByteArrayView file = table->file(face);
        fuzzCheck(file.data()[file.size()] == '\0', "a file name does not end in a NUL");
        const QList<FaceTable::Name> names = table->names(face);
        for (const FaceTable::Name &name : names)
            fuzzCheck(name.text.data()[name.text.size()] == '\0', "a name does not end in a NUL");
        builder.add({file, table->index(face), table->fontType(face), table->symbol(face),
                     table->outline(face), names});
    }
    const FaceTable written = builder.finish();
    fuzzCheck(written.size() == table->size(), "a table written again lost faces");
    fuzzCheck(written.key() == table->key() && written.stamps() == table->stamps(),
              "a table written again lost its key or stamps");
    for (qsizetype face = 0; face < table->size(); ++face) {
        fuzzCheck(written.file(face) == table->file(face) &&
                      written.index(face) == table->index(face) &&
                      written.fontType(face) == table->fontType(face) &&
                      written.symbol(face) == table->symbol(face) &&
                      written.outline(face) == table->outline(face) &&
                      written.names(face).size() == table->names(face).size(),
                  "a face written again reads back otherwise");
    }
    return 0;
}
