// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/stringtable.h"

#include <QCoreApplication>
#include <QHash>

namespace Typeloom {

namespace StringTable {

namespace {
constexpr auto kContext = "StringTable";

// The English texts, each translated when it is fetched, so that the table
// follows the catalogue in force.
const QHash<int, const char *> &table() {
    static const QHash<int, const char *> texts = {
        {101, QT_TRANSLATE_NOOP("StringTable", "FontName")},
        {102, QT_TRANSLATE_NOOP("StringTable", "Font Size")},
        {103, QT_TRANSLATE_NOOP("StringTable", "Close on selection")},
        {104, QT_TRANSLATE_NOOP("StringTable", "&OK")},
        {105, QT_TRANSLATE_NOOP("StringTable", "Cancel")},
        {106, QT_TRANSLATE_NOOP("StringTable", "Font Search")},
        {107, QT_TRANSLATE_NOOP("StringTable", "Type a few letters of the font name.")},
        {108, QT_TRANSLATE_NOOP("StringTable", "Favorite fonts")},
        {109, QT_TRANSLATE_NOOP("StringTable", "Remove from list")},
        {110, QT_TRANSLATE_NOOP("StringTable", "Add to Favorite fonts list")},
        {111, QT_TRANSLATE_NOOP("StringTable", "Bold")},
        {112, QT_TRANSLATE_NOOP("StringTable", "Italic")},
        {113, QT_TRANSLATE_NOOP("StringTable", "Underline")},
        {114, QT_TRANSLATE_NOOP("StringTable", "Strikethru")},
        {115, QT_TRANSLATE_NOOP("StringTable", "Align Left")},
        {116, QT_TRANSLATE_NOOP("StringTable", "Center")},
        {117, QT_TRANSLATE_NOOP("StringTable", "Align Right")},
        {118, QT_TRANSLATE_NOOP("StringTable", "Decrease fontsize")},
        {119, QT_TRANSLATE_NOOP("StringTable", "Increase fontsize")},
        {120, QT_TRANSLATE_NOOP("StringTable", "Fonts")},
        {122, QT_TRANSLATE_NOOP("StringTable", "Undo")},
        {132, QT_TRANSLATE_NOOP("StringTable", "New")},
        {133, QT_TRANSLATE_NOOP("StringTable", "Open")},
        {134, QT_TRANSLATE_NOOP("StringTable", "SaveAs")},
        {135, QT_TRANSLATE_NOOP("StringTable", "Print")},
        {137, QT_TRANSLATE_NOOP("StringTable", "Close")},
        {223, QT_TRANSLATE_NOOP("StringTable", "Save")},
        {224, QT_TRANSLATE_NOOP("StringTable", "&Quick match")},
        {226, QT_TRANSLATE_NOOP("StringTable", "0123456789")},
        {227, QT_TRANSLATE_NOOP("StringTable", "QWERTY")},
        {228, QT_TRANSLATE_NOOP("StringTable", "qwerty")},
        {232, QT_TRANSLATE_NOOP("StringTable", "@#$%Sample12345")},
        {233, QT_TRANSLATE_NOOP("StringTable", "&Copy")},
        {234, QT_TRANSLATE_NOOP("StringTable", "&TrueType fonts")},
        {235, QT_TRANSLATE_NOOP("StringTable", "&Device fonts")},
        {236, QT_TRANSLATE_NOOP("StringTable", "&Symbol fonts")},
        {237, QT_TRANSLATE_NOOP("StringTable", "&Raster fonts")},
        {238, QT_TRANSLATE_NOOP("StringTable", "View Chrs")},
        {239, QT_TRANSLATE_NOOP("StringTable", "&Exit")},
        {240, QT_TRANSLATE_NOOP("StringTable", "Font &Favorites")},
    };
    return texts;
}
} // namespace

std::optional<QString> text(int number) {
    const auto it = table().constFind(number);
    if (it == table().cend())
        return std::nullopt;
    return QCoreApplication::translate(kContext, *it);
}

QString textOrEmpty(int number) {
    return text(number).value_or(QString());
}

} // namespace StringTable

} // namespace Typeloom
