// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/scrollareaname.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace Typeloom {

void setScrollAreaName(QAbstractScrollArea *area, const QString &name) {
    area->setAccessibleName(name);
    area->horizontalScrollBar()->setAccessibleName(name);
    area->verticalScrollBar()->setAccessibleName(name);
}

} // namespace Typeloom
