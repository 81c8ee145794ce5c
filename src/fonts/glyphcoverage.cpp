#include "fonts/glyphcoverage.h"

#include "core/codepage.h"

#include <QRawFont>

bool drawsAnyEightBitCode(const QRawFont &face) {
    if (!face.isValid())
        return false;
    for (int code = 32; code <= 255; ++code) {
        if (face.supportsCharacter(charOfCode(code).at(0)) ||
            face.supportsCharacter(QChar(char16_t(0xF000 + code))))
            return true;
    }
    return false;
}
