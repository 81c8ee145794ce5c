#include "fonts/FontCatalogue.h"

FontCatalogue::~FontCatalogue() = default;
