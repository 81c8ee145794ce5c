#include "fontbackend/FontLoadCheck.h"

FontLoadCheck::~FontLoadCheck() = default;
