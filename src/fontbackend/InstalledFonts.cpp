#include "fontbackend/InstalledFonts.h"

InstalledFonts::~InstalledFonts() = default;
