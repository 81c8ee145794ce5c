// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontbackend/fontfacts.h"

#include <QCoreApplication>
#include <QString>

namespace Typeloom {

class ListBox;

// The text of a family's facts, one fact a line, as the font lists' tooltips
// and screen readers give it. Long values are cut; a licence is its first
// line and its address.
class FontDetailsText {
    Q_DECLARE_TR_FUNCTIONS(FontDetailsText)

public:
    static QString describe(const FamilyFacts &facts);
    static QString formatName(FamilyFacts::Format format);
};

// Gives each name of the font lists (fntLst, lstQM) its facts as tooltip and
// accessible description. The facts are read when first asked for, never
// while a list is filled.
class FontDetails {
public:
    FontDetails(Typeloom::ListBox &fontList, Typeloom::ListBox &quickMatchList,
                const FontFacts &facts);
};

} // namespace Typeloom
