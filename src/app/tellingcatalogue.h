// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontbackend/fontcatalogue.h"

#include <memory>

namespace Typeloom {

class MessageBox;

// The installed families as another catalogue reads them, whose problems on
// the way (a saved table that cannot be read or saved, a font folder read
// only in part) the user is told of in a warning box once the window is on
// screen: the list still shows what could be read.
class TellingCatalogue : public FontCatalogue {
public:
    TellingCatalogue(std::unique_ptr<FontCatalogue> catalogue, MessageBox &messageBox);

    QList<FontFamilyRecord> families() const override;

    // The box's text for these problems.
    static QString problemText(const QStringList &problems);

private:
    std::unique_ptr<FontCatalogue> m_catalogue;
    MessageBox &m_messageBox;
};

} // namespace Typeloom
