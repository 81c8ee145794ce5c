// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/mapsize.h"

#include <QCoreApplication>

namespace Typeloom {

int columnsForMapSize(int points) {
    if (points <= 20)
        return 16;
    if (points <= 40)
        return 12;
    if (points <= 60)
        return 10;
    return 8;
}

QString mapSizeCaption(int points) {
    return QCoreApplication::translate("MapSize", "Font Size: %1").arg(points);
}

} // namespace Typeloom
