// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontbackend/installedfonts.h"

#include <QStringList>

#include <utility>

using namespace Typeloom;

// Knows the families a test names, every one with outlines; remembers the
// families given to Qt, in order.
class FakeInstalledFonts : public InstalledFonts {
public:
    explicit FakeInstalledFonts(QStringList families = {})
        : m_families(std::move(families)) {}

    QStringList addedToQt() const { return m_added; }

    bool isInstalled(const QString &family) const override {
        return m_families.contains(family, Qt::CaseInsensitive);
    }
    bool hasOutlines(const QString &family) const override { return isInstalled(family); }
    bool addToQt(const QString &family) override {
        m_added.append(family);
        return true;
    }
    QString styleNameFor(const QString &) const override { return {}; }

private:
    QStringList m_families;
    QStringList m_added;
};
