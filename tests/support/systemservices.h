// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/services.h"
#include "app/systemfonts.h"

using namespace Typeloom;

// The real services over the fixture fonts, for tests that replace some of them
// by doubles. Qt keeps the whole fixture set: the test's QApplication exists
// before the fonts are set up.
inline SystemFonts &fixtureFonts() {
    static SystemFonts fonts;
    return fonts;
}

inline Services systemServices() {
    return Services::system(fixtureFonts());
}
