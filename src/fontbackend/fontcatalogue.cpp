#include "fontbackend/fontcatalogue.h"

FontCatalogue::~FontCatalogue() = default;
