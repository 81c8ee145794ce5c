// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/component.h"

#include <QString>

namespace Typeloom {

// Looks up the platform's special folders by their number.
class clsSpecialFolders : public Component {
public:
    static constexpr const char *kComponentId = "crvnBase.clsSpecialFolders";
    // The per-user application data folder.
    static constexpr qint32 kAppData = 26;

    // The folder's path without a trailing '/' (the root stays "/"); empty for
    // a number this platform has no folder for. Folder 26 is $XDG_DATA_HOME,
    // or ~/.local/share when that is unset or not an absolute path.
    virtual QString GetSpecialFolder(qint32 &folder) const;
};

} // namespace Typeloom
