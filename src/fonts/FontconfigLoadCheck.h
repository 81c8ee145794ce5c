#pragma once

#include "fonts/FontLoadCheck.h"

// Checks a family against Qt's font database and fontconfig, then opens the file of
// its regular face. This runs when a font is previewed, never while listing, and
// is the only place that reads a font file.
class FontconfigLoadCheck : public FontLoadCheck {
public:
    std::optional<FontApplyError> checkFontCanBeApplied(const QString &family) const override;
};
