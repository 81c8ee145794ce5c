// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/clsspecialfolders.h"

#include "core/paths.h"

namespace Typeloom {

QString clsSpecialFolders::GetSpecialFolder(qint32 &folder) const {
    if (folder != kAppData)
        return {};
    return dataHome();
}

} // namespace Typeloom
