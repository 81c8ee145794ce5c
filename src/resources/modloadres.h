// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace Typeloom {

class Control;

// Replaces the placeholder captions of the window's controls by the numbered
// texts of the string table.
namespace modLoadRes {

using TextSource = std::function<std::optional<QString>(int)>;

// Whether the text reads as a number, blanks around it allowed.
bool isNumeric(const QString &text);

// Puts the string table's texts on the window's controls.
void LoadResTexts(const QList<Typeloom::Control *> &controls);

// Walks the controls in the order given. A menu is tested on its caption,
// every other control on its Tag and then its tooltip. A failure (a number with
// no text, a property the control lacks) leaves that text as it was and, for
// the rest of that control, blocks further changes.
void LoadResTexts(const QList<Typeloom::Control *> &controls, const TextSource &texts);

} // namespace modLoadRes

} // namespace Typeloom
