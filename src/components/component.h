// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace Typeloom {

// The common base of the companion components that ComponentFactory creates.
// Each concrete interface names itself with a kComponentId such as
// "crvnBase.clsRegistry", so the factory can hand it out by id or class name.
//
// The components keep the member names the program has always called them
// by. Properties the program only sets are public fields; everything the
// component computes is a virtual member, so a test or a later
// implementation can stand in for it.
class Component {
public:
    virtual ~Component() = default;

protected:
    Component() = default;
    Component(const Component &) = default;
    Component &operator=(const Component &) = default;
};

} // namespace Typeloom
