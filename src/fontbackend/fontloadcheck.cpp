#include "fontbackend/fontloadcheck.h"

FontLoadCheck::~FontLoadCheck() = default;
