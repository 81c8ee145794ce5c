// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAbstractScrollArea;
class QString;

namespace Typeloom {

// Names a list or text box for screen readers, and its own scroll bars after
// it, so that no scroll bar a user reaches is spoken without a name.
void setScrollAreaName(QAbstractScrollArea *area, const QString &name);

} // namespace Typeloom
