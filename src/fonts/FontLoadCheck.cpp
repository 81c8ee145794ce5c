#include "fonts/FontLoadCheck.h"

FontLoadCheck::~FontLoadCheck() = default;
