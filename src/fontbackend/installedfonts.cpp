#include "fontbackend/installedfonts.h"

InstalledFonts::~InstalledFonts() = default;
