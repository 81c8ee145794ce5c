// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontbackend/fontfacts.h"

#include <QHash>

// The facts a test gives each family; counts the lookups, so a test sees
// that none is made while a list is filled.
class FakeFontFacts : public FontFacts {
public:
    void set(const QString &family, const FamilyFacts &facts) { m_facts.insert(family, facts); }
    int lookups() const { return m_lookups; }

    std::optional<FamilyFacts> factsOf(const QString &family) const override {
        ++m_lookups;
        auto found = m_facts.constFind(family);
        return found == m_facts.cend() ? std::nullopt : std::optional<FamilyFacts>(*found);
    }

private:
    QHash<QString, FamilyFacts> m_facts;
    mutable int m_lookups = 0;
};
