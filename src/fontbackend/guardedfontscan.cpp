// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/guardedfontscan.h"
#include "fontbackend/fontconfighandles.h"

#include <QFile>

#include <fontconfig/fcfreetype.h>

#include FT_MULTIPLE_MASTERS_H

#include <memory>
#include <optional>

namespace Typeloom {

namespace {

// fontconfig numbers a face's named instances from 1 in the bits above the
// face's own number, and the variable face as a whole as this one.
constexpr unsigned kVariableInstance = 0x8000;

unsigned faceId(unsigned instance, FT_Long face) {
    return (instance << 16) | unsigned(face);
}

struct MMVarDeleter {
    FT_Library library = nullptr;
    void operator()(FT_MM_Var *var) const { FT_Done_MM_Var(library, var); }
};
using MMVarPtr = std::unique_ptr<FT_MM_Var, MMVarDeleter>;

class FileScan {
public:
    FileScan(const FreeTypeLibrary &library, FcConfig *rules, const QByteArray &file,
             FcFontSet *faces)
        : m_library(library)
        , m_rules(rules)
        , m_file(file)
        , m_faces(faces) {}

    // False when the face could not be described: fontconfig's scan then
    // stops at that face, keeping those before it. The named instances are
    // described as fontconfig does, from the face set to their coordinates,
    // which gives some of them other PostScript names than the instances'
    // own.
    bool scanFace(const FreeTypeFace &face, FT_Long number) {
        if (!add(face, faceId(0, number)))
            return false;
        const FT_Face handle = face.face();
        const unsigned instances = unsigned(handle->style_flags >> 16);
        FT_MM_Var *var = nullptr;
        if (instances > 0 && FT_Get_MM_Var(handle, &var) == 0) {
            const MMVarPtr owned(var, MMVarDeleter{m_library.handle()});
            for (unsigned instance = 1; instance <= instances && instance <= var->num_namedstyles;
                 ++instance) {
                if (isDefault(*var, instance))
                    continue;
                FT_Set_Var_Design_Coordinates(handle, var->num_axis,
                                              var->namedstyle[instance - 1].coords);
                if (!add(face, faceId(instance, number)))
                    return false;
            }
            FT_Set_Var_Design_Coordinates(handle, 0, nullptr);
        }
        // A face without variations gives no pattern here, as in fontconfig.
        (void)add(face, faceId(kVariableInstance, number));
        return true;
    }

private:
    // A named instance at the default coordinates is the face itself.
    static bool isDefault(const FT_MM_Var &var, unsigned instance) {
        const FT_Fixed *coords = var.namedstyle[instance - 1].coords;
        for (FT_UInt axis = 0; axis < var.num_axis; ++axis) {
            if (coords[axis] != var.axis[axis].def)
                return false;
        }
        return true;
    }

    bool add(const FreeTypeFace &face, unsigned id) {
        fc::PatternPtr pattern(FcFreeTypeQueryFace(face.face(), fc::asFc(m_file), id, nullptr));
        if (!pattern)
            return false;
        FcConfigSubstitute(m_rules, pattern.get(), FcMatchScan);
        // The set owns what it holds once it took it.
        if (FcFontSetAdd(m_faces, pattern.get()))
            (void)pattern.release();
        return true;
    }

    const FreeTypeLibrary &m_library;
    FcConfig *m_rules;
    const QByteArray &m_file;
    FcFontSet *m_faces;
};

} // namespace

bool scanFontFile(const FreeTypeLibrary &library, FcConfig *rules, const QByteArray &file,
                  FcFontSet *faces, QString *refusal) {
    GuardedFile opened(QFile::decodeName(file));
    if (!opened.isOpen()) {
        if (refusal)
            *refusal = opened.errorString();
        return false;
    }
    const FreeTypeFace first(library, std::move(opened), 0);
    if (!first.isOpen())
        return true;
    FileScan scan(library, rules, file, faces);
    const FT_Long count = first.face()->num_faces;
    if (!scan.scanFace(first, 0))
        return true;
    // Each further face of a collection is opened again, through the guarded
    // open again: it may have become anything since.
    for (FT_Long number = 1; number < count; ++number) {
        const FreeTypeFace face(library, GuardedFile(QFile::decodeName(file)), int(number));
        if (!face.isOpen() || !scan.scanFace(face, number))
            break;
    }
    return true;
}

} // namespace Typeloom
