// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontbackend/fontcatalogue.h"

#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

#include <iterator>

using namespace Typeloom;

// Made-up families for filling lists at scale. The names look like a real font
// folder: one to three words, mixed case, some beginning with a digit or a lower-
// case letter, and some equal to another name but for case. The same count and
// start always give the same list.
inline QList<FontFamilyRecord> syntheticFamilies(int count, quint32 start = 1) {
    static const QStringList syllables = {
        QStringLiteral("ar"),  QStringLiteral("bel"), QStringLiteral("ca"),  QStringLiteral("dor"),
        QStringLiteral("el"),  QStringLiteral("fin"), QStringLiteral("gra"), QStringLiteral("hu"),
        QStringLiteral("is"),  QStringLiteral("jo"),  QStringLiteral("ka"),  QStringLiteral("lu"),
        QStringLiteral("mer"), QStringLiteral("no"),  QStringLiteral("or"),  QStringLiteral("pa"),
        QStringLiteral("qui"), QStringLiteral("ro"),  QStringLiteral("sa"),  QStringLiteral("ti"),
        QStringLiteral("um"),  QStringLiteral("ve"),  QStringLiteral("wy"),  QStringLiteral("xe"),
        QStringLiteral("yo"),  QStringLiteral("zan")};
    static const QStringList styles = {
        QStringLiteral("Sans"),    QStringLiteral("Serif"), QStringLiteral("Mono"),
        QStringLiteral("Display"), QStringLiteral("Text"),  QStringLiteral("Condensed"),
        QStringLiteral("Pro"),     QStringLiteral("Book"),  QStringLiteral("Symbols")};

    QRandomGenerator random(start);
    const auto pick = [&random](const QStringList &from) {
        return from.at(random.bounded(int(from.size())));
    };
    const auto makeName = [&] {
        QString word;
        for (int i = 0, n = 2 + random.bounded(3); i < n; ++i)
            word += pick(syllables);
        const int shape = random.bounded(100);
        if (shape < 3)
            word.prepend(QString::number(random.bounded(10)));
        else if (shape >= 8)
            word[0] = word[0].toUpper();
        for (int i = 0, n = random.bounded(3); i < n; ++i)
            word += QLatin1Char(' ') + pick(styles);
        return word;
    };

    static constexpr int kinds[] = {FontType::kTrueType, FontType::kTrueType,
                                    FontType::kTrueType, FontType::kDevice,
                                    FontType::kRaster,   FontType::kTrueType | FontType::kRaster};

    QList<FontFamilyRecord> families;
    families.reserve(count);
    QSet<QString> taken;
    while (families.size() < count) {
        const bool caseTwin = !families.isEmpty() && random.bounded(100) < 2;
        const QString name =
            caseTwin ? families.at(random.bounded(int(families.size()))).faceName.toUpper()
                     : makeName();
        if (taken.contains(name))
            continue;
        taken.insert(name);
        const int fontType = kinds[random.bounded(int(std::size(kinds)))];
        const bool symbol = (fontType & FontType::kTrueType) && random.bounded(100) < 3;
        families.append({name, fontType, symbol});
    }
    return families;
}

// A catalogue of `count` synthetic families, for benchmarks of whatever consumes
// the catalogue.
class SyntheticFontCatalogue : public FontCatalogue {
public:
    explicit SyntheticFontCatalogue(int count, quint32 start = 1)
        : m_families(syntheticFamilies(count, start)) {}
    QList<FontFamilyRecord> families() const override { return m_families; }

private:
    QList<FontFamilyRecord> m_families;
};
