#include "fontbackend/FontCatalogue.h"

FontCatalogue::~FontCatalogue() = default;
