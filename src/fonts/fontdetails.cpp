// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/fontdetails.h"

#include "controls/listbox.h"

#include <QStringList>

namespace Typeloom {

namespace {

// Beyond this a value no longer fits a tooltip's line; a file path is kept
// whole, as its end names the file.
constexpr qsizetype kMaxValueLength = 80;
// Style names listed before the rest are counted only.
constexpr qsizetype kMaxStylesListed = 8;

QString cut(const QString &value) {
    if (value.size() <= kMaxValueLength)
        return value;
    return value.left(kMaxValueLength - 1).trimmed() + QChar(0x2026);
}

QString firstLine(const QString &text) {
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    return (end < 0 ? text : text.left(end)).trimmed();
}

void addLine(QStringList &lines, const QString &label, const QString &value) {
    const QString shown = value.simplified();
    if (!shown.isEmpty())
        lines.append(label.arg(cut(shown)));
}

QString stylesOf(const FamilyFacts &facts) {
    QStringList listed = facts.styles.mid(0, kMaxStylesListed);
    if (facts.styles.size() > kMaxStylesListed)
        listed.append(QString(QChar(0x2026)));
    return listed.join(QLatin1StringView(", "));
}

} // namespace

QString FontDetailsText::formatName(FamilyFacts::Format format) {
    switch (format) {
    case FamilyFacts::Format::TrueType:
        return tr("TrueType");
    case FamilyFacts::Format::OpenTypeCff:
        return tr("OpenType/CFF");
    case FamilyFacts::Format::Type1:
        return tr("Type 1");
    case FamilyFacts::Format::Bitmap:
        return tr("Bitmap");
    case FamilyFacts::Format::Unknown:
        break;
    }
    return {};
}

QString FontDetailsText::describe(const FamilyFacts &facts) {
    QStringList lines;
    addLine(lines, tr("Format: %1"), formatName(facts.format));
    if (facts.faceCount > 0) {
        const QString styles = stylesOf(facts);
        lines.append(styles.isEmpty() ? tr("Faces: %n", nullptr, facts.faceCount)
                                      : tr("Faces: %n (%1)", nullptr, facts.faceCount).arg(styles));
    }
    addLine(lines, tr("Version: %1"), facts.version);
    addLine(lines, tr("Designer: %1"), facts.designer);
    addLine(lines, tr("Vendor: %1"), facts.vendor);
    addLine(lines, tr("License: %1"), firstLine(facts.licence));
    addLine(lines, tr("License address: %1"), facts.licenceUrl);
    if (!facts.file.isEmpty())
        lines.append(tr("File: %1").arg(facts.file));
    if (!facts.installedFile.isEmpty())
        lines.append(tr("Installed file: %1").arg(facts.installedFile));
    return lines.join(QLatin1Char('\n'));
}

FontDetails::FontDetails(ListBox &fontList, ListBox &quickMatchList, const FontFacts &facts) {
    const ItemDescriber describer = [&facts](int, const QString &family) {
        const std::optional<FamilyFacts> found = facts.factsOf(family);
        return ItemDescription{family, found ? FontDetailsText::describe(*found) : QString()};
    };
    fontList.setItemDescriber(describer);
    quickMatchList.setItemDescriber(describer);
}

} // namespace Typeloom
