#include "resources/stringtable.h"

#include <QHash>

namespace StringTable {

namespace {
const QHash<int, QString> &table() {
    static const QHash<int, QString> texts = {
        {101, QStringLiteral("FontName")},
        {102, QStringLiteral("Font Size")},
        {103, QStringLiteral("Close on selection")},
        {104, QStringLiteral("&OK")},
        {105, QStringLiteral("Cancel")},
        {106, QStringLiteral("Font Search")},
        {107, QStringLiteral("Type a few letters of the font name.")},
        {108, QStringLiteral("Favorite fonts")},
        {109, QStringLiteral("Remove from list")},
        {110, QStringLiteral("Add to Favorite fonts list")},
        {111, QStringLiteral("Bold")},
        {112, QStringLiteral("Italic")},
        {113, QStringLiteral("Underline")},
        {114, QStringLiteral("Strikethru")},
        {115, QStringLiteral("Align Left")},
        {116, QStringLiteral("Center")},
        {117, QStringLiteral("Align Right")},
        {118, QStringLiteral("Decrease fontsize")},
        {119, QStringLiteral("Increase fontsize")},
        {120, QStringLiteral("Fonts")},
        {122, QStringLiteral("Undo")},
        {132, QStringLiteral("New")},
        {133, QStringLiteral("Open")},
        {134, QStringLiteral("SaveAs")},
        {135, QStringLiteral("Print")},
        {137, QStringLiteral("Close")},
        {223, QStringLiteral("Save")},
        {224, QStringLiteral("&Quick match")},
        {226, QStringLiteral("0123456789")},
        {227, QStringLiteral("QWERTY")},
        {228, QStringLiteral("qwerty")},
        {232, QStringLiteral("@#$%Sample12345")},
        {233, QStringLiteral("&Copy")},
        {234, QStringLiteral("&TrueType fonts")},
        {235, QStringLiteral("&Device fonts")},
        {236, QStringLiteral("&Symbol fonts")},
        {237, QStringLiteral("&Raster fonts")},
        {238, QStringLiteral("View Chrs")},
        {239, QStringLiteral("&Exit")},
        {240, QStringLiteral("Font &Favorites")},
    };
    return texts;
}
} // namespace

std::optional<QString> text(int number) {
    const auto it = table().constFind(number);
    if (it == table().cend())
        return std::nullopt;
    return *it;
}

QString textOrEmpty(int number) {
    return text(number).value_or(QString());
}

} // namespace StringTable
