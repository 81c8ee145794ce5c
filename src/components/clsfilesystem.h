// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/component.h"

#include <QString>

namespace Typeloom {

// Questions and changes about files and folders.
class clsFileSystem : public Component {
public:
    static constexpr const char *kComponentId = "crvnBase.clsFileSystem";

    // True when a file or a folder exists at path.
    virtual bool PathExists(const QString &path) const;

    // Creates the folder and every missing parent; true when it exists
    // afterwards.
    virtual bool CreateFolder(const QString &path);
};

} // namespace Typeloom
