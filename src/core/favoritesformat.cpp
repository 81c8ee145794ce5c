// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/favoritesformat.h"

#include "core/textdecoding.h"

#include <QSet>

#include <algorithm>

namespace Typeloom {

namespace {

bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

} // namespace

bool holdsLineBreak(const QString &name) {
    return std::any_of(name.cbegin(), name.cend(), isLineBreak);
}

namespace {

// Calls visit with each line of the file, without its line end.
template <typename Visit> void forEachLine(QByteArrayView text, Visit visit) {
    if (text.startsWith(kUtf8Bom))
        text = text.sliced(kUtf8Bom.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        visit(text.sliced(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        visit(text.sliced(start));
}

// Names as the favourites list keeps them: not empty, and each unique
// without regard to case.
class UniqueNames {
public:
    void add(const QString &name) {
        if (name.isEmpty())
            return;
        const QString folded = name.toCaseFolded();
        if (m_seen.contains(folded))
            return;
        m_seen.insert(folded);
        m_names.append(name);
    }
    QStringList names() const { return m_names; }

private:
    QStringList m_names;
    QSet<QString> m_seen;
};

QSet<QString> foldedNames(const QStringList &names) {
    QSet<QString> folded;
    for (const QString &name : names)
        folded.insert(name.toCaseFolded());
    return folded;
}

bool lessIgnoringCase(const QString &a, const QString &b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

} // namespace

QStringList parseFavoritesText(QByteArrayView bytes) {
    QStringList lines;
    forEachLine(bytes, [&lines](QByteArrayView line) { lines.append(decodeLegacyText(line)); });
    return lines;
}

QStringList favoriteNamesInText(QByteArrayView bytes) {
    UniqueNames names;
    forEachLine(bytes, [&names](QByteArrayView line) {
        if (!line.isEmpty())
            names.add(decodeLegacyText(line));
    });
    return names.names();
}

QByteArray favoritesFileBytes(const QStringList &names) {
    QStringList storable;
    for (const QString &name : names)
        if (!holdsLineBreak(name))
            storable.append(name);
    if (storable.isEmpty())
        return QByteArrayLiteral("\r\n");
    QByteArray bytes;
    // The reader drops one byte order mark; a first name that itself begins
    // with U+FEFF gets one in front so that its own survives.
    if (storable.first().startsWith(QChar(0xFEFF)))
        bytes += kUtf8Bom;
    for (const QString &name : storable)
        bytes += name.toUtf8() + "\r\n";
    return bytes;
}

QStringList uniqueFavoriteNames(const QStringList &lines) {
    UniqueNames names;
    for (const QString &line : lines)
        names.add(line);
    return names.names();
}

QStringList mergeFavoriteChanges(const QStringList &onDisk, const QStringList &loaded,
                                 const QStringList &current) {
    const QSet<QString> loadedNames = foldedNames(loaded);
    const QSet<QString> currentNames = foldedNames(current);
    UniqueNames merged;
    for (const QString &name : onDisk) {
        const QString folded = name.toCaseFolded();
        const bool removedHere = loadedNames.contains(folded) && !currentNames.contains(folded);
        if (!removedHere)
            merged.add(name);
    }
    for (const QString &name : current)
        if (!loadedNames.contains(name.toCaseFolded()))
            merged.add(name);
    QStringList names = merged.names();
    std::stable_sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

} // namespace Typeloom
