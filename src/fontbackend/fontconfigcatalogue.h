// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontbackend/fontcatalogue.h"

namespace Typeloom {

class FontconfigLibrary;

// The installed families as the program's own fontconfig configuration lists
// them. Each choice of a category first brings the configuration up to date, so
// fonts installed or removed while the program runs show up at the next choice.
//
// A family is listed under every name fontconfig gives one of its faces ("DejaVu
// Sans" and "DejaVu Sans Condensed"), as Qt's own family list shows them, but a
// face's names in other languages are translations and are left out. The
// records are read from the library's table of faces, and built again only
// when the set was reloaded; no font file is opened.
class FontconfigCatalogue : public FontCatalogue {
public:
    explicit FontconfigCatalogue(FontconfigLibrary &library);

    QList<FontFamilyRecord> families() const override;
    QStringList takeProblems() override;

private:
    FontconfigLibrary &m_library;
    mutable QList<FontFamilyRecord> m_families;
    mutable int m_generation = -1;
};

} // namespace Typeloom
