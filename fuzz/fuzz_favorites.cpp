// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the favourites reader and arbitrary name lists to
// the writer, and checks that what is written reads back unchanged.

#include "core/favoritesformat.h"
#include "fuzzcheck.h"

#include <QSet>
#include <QStringList>

#include <fuzzer/FuzzedDataProvider.h>

using namespace Typeloom;

namespace {

// Writing then reading gives the names back; the empty list is written as
// one empty line and reads back as that.
void checkRoundTrip(const QStringList &names) {
    const QStringList expected = names.isEmpty() ? QStringList{QString()} : names;
    fuzzCheck(parseFavoritesText(favoritesFileBytes(names)) == expected,
              "names do not read back as written");
}

void checkUniqueNames(const QStringList &lines) {
    const QStringList names = uniqueFavoriteNames(lines);
    QSet<QString> folded;
    qsizetype from = 0;
    for (const QString &name : names) {
        fuzzCheck(!name.isEmpty(), "an empty favourite was kept");
        fuzzCheck(!folded.contains(name.toCaseFolded()), "a duplicate favourite was kept");
        folded.insert(name.toCaseFolded());
        from = lines.indexOf(name, from);
        fuzzCheck(from >= 0, "favourites out of file order or made up");
        ++from;
    }
    for (const QString &line : lines)
        fuzzCheck(line.isEmpty() || folded.contains(line.toCaseFolded()), "a favourite was lost");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = parseFavoritesText(bytes);
    for (const QString &line : lines)
        fuzzCheck(!line.contains(u'\r') && !line.contains(u'\n'), "a line holds a line break");
    checkRoundTrip(lines);
    checkUniqueNames(lines);
    fuzzCheck(favoriteNamesInText(bytes) == uniqueFavoriteNames(lines),
              "the names read differ from the unique lines");

    // The same bytes read as a list of names given to the writer.
    FuzzedDataProvider input(data, size);
    QStringList names;
    while (input.remaining_bytes() > 0) {
        const std::string name = input.ConsumeRandomLengthString(256);
        QString text = QString::fromUtf8(name.data(), qsizetype(name.size()));
        text.remove(u'\r').remove(u'\n');
        names.append(text);
    }
    checkRoundTrip(names);
    return 0;
}
