// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontbackend/fontcatalogue.h"
#include "fontbackend/fontloadcheck.h"

#include <QHash>
#include <QStringList>

#include <utility>

using namespace Typeloom;

// Test doubles for the two font seams: the list of installed families and the
// check made before a family is previewed.

// Hands out a fixed list of families and counts how often it was asked, so a test
// can see that choosing a category enumerates afresh.
class FakeFontCatalogue : public FontCatalogue {
public:
    FakeFontCatalogue() = default;
    explicit FakeFontCatalogue(QList<FontFamilyRecord> families)
        : m_families(std::move(families)) {}

    void setFamilies(QList<FontFamilyRecord> families) { m_families = std::move(families); }
    int enumerationCount() const { return m_enumerations; }

    QList<FontFamilyRecord> families() const override {
        ++m_enumerations;
        return m_families;
    }

private:
    QList<FontFamilyRecord> m_families;
    mutable int m_enumerations = 0;
};

// Lets every family be applied except those given a failure; remembers the names
// it was asked about, in order.
class FakeFontLoadCheck : public FontLoadCheck {
public:
    void setFailure(const QString &family, FontApplyError error) {
        m_failures.insert(family, std::move(error));
    }
    void clearFailure(const QString &family) { m_failures.remove(family); }
    void setFiles(const QString &family, const QStringList &files) {
        m_files.insert(family, files);
    }
    QStringList checkedFamilies() const { return m_checked; }

    std::optional<FontApplyError> loadForPreview(const QString &family) override {
        m_checked.append(family);
        const auto failure = m_failures.constFind(family);
        if (failure == m_failures.constEnd())
            return std::nullopt;
        return *failure;
    }
    QStringList filesOf(const QString &family) const override { return m_files.value(family); }
    QString styleNameFor(const QString &) const override { return {}; }

private:
    QHash<QString, FontApplyError> m_failures;
    QHash<QString, QStringList> m_files;
    QStringList m_checked;
};
