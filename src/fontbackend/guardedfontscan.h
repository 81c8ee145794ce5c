// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontbackend/freetypeface.h"

#include <QByteArray>
#include <QString>

#include <fontconfig/fontconfig.h>

namespace Typeloom {

// The faces of one font file as fontconfig's scan of its folder describes
// them: each face of a collection, each named instance of a variable face
// that differs from its default, and the variable face itself, with the
// configuration's scan rules applied; added to `faces`. The file is read
// through the guarded open only, never opened by its path, so a pipe or a
// device put in its place is refused. False, with the guarded open's reason,
// when it refused the file; a file that holds no font adds nothing, as in
// fontconfig's scan.
bool scanFontFile(const FreeTypeLibrary &library, FcConfig *rules, const QByteArray &file,
                  FcFontSet *faces, QString *refusal);

} // namespace Typeloom
