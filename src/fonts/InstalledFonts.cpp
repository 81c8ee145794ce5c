#include "fonts/InstalledFonts.h"

InstalledFonts::~InstalledFonts() = default;
