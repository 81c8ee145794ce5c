// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/facetable.h"

#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace Typeloom {

// What the table of faces records of a face fontconfig listed: its file,
// index, kind, flags and family names. The entry's texts point into the
// pattern, which must outlive it.
FaceTable::Entry faceEntryOf(FcPattern *face);

// The names a face is listed under: its English or untagged family names, or
// its first name when it has no such name.
QStringList listedFamilyNames(FcPattern *face);

} // namespace Typeloom
