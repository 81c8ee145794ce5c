// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace Typeloom {

// Owning handles for the fontconfig objects the program creates.
namespace fc {

struct ConfigDeleter {
    void operator()(FcConfig *config) const { FcConfigDestroy(config); }
};
struct PatternDeleter {
    void operator()(FcPattern *pattern) const { FcPatternDestroy(pattern); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet *objects) const { FcObjectSetDestroy(objects); }
};
struct FontSetDeleter {
    void operator()(FcFontSet *fonts) const { FcFontSetDestroy(fonts); }
};
struct StrListDeleter {
    void operator()(FcStrList *list) const { FcStrListDone(list); }
};

using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
using ObjectSetPtr = std::unique_ptr<FcObjectSet, ObjectSetDeleter>;
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;
using StrListPtr = std::unique_ptr<FcStrList, StrListDeleter>;

// Bytes as fontconfig's strings; the texts the program hands it end in a NUL,
// as QByteArray's and the table's do.
inline const FcChar8 *asFc(QByteArrayView text) {
    return reinterpret_cast<const FcChar8 *>(text.data());
}

// The environment's configuration, parsed: its rules and the folders it
// names, with no font folder scanned and no cache opened. Null when it does
// not parse.
inline ConfigPtr parsedConfiguration() {
    ConfigPtr config(FcConfigCreate());
    if (!config || !FcConfigParseAndLoad(config.get(), nullptr, FcTrue))
        return nullptr;
    return config;
}

// The string value of `object` at `index`, or an empty string when there is none.
inline QString stringOf(FcPattern *pattern, const char *object, int index = 0) {
    FcChar8 *value = nullptr;
    if (FcPatternGetString(pattern, object, index, &value) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(value));
}

// Whether FreeType read outlines from the face: a face of bitmaps only, or one
// without the flag, draws nothing at most sizes.
inline bool isOutline(FcPattern *face) {
    FcBool outline = FcFalse;
    return FcPatternGetBool(face, FC_OUTLINE, 0, &outline) == FcResultMatch && outline;
}

} // namespace fc

} // namespace Typeloom
