#include "core/favoritesformat.h"

#include "core/textdecoding.h"

#include <QSet>

QStringList parseFavoritesText(const QByteArray &bytes) {
    QByteArrayView text(bytes);
    if (text.startsWith(kUtf8Bom))
        text = text.sliced(kUtf8Bom.size());
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.append(decodeLegacyText(text.sliced(start, i - start)));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(decodeLegacyText(text.sliced(start)));
    return lines;
}

QByteArray favoritesFileBytes(const QStringList &names) {
    if (names.isEmpty())
        return QByteArrayLiteral("\r\n");
    QByteArray bytes;
    // The reader drops one byte order mark; a first name that itself begins
    // with U+FEFF gets one in front so that its own survives.
    if (names.first().startsWith(QChar(0xFEFF)))
        bytes += kUtf8Bom;
    for (const QString &name : names)
        bytes += name.toUtf8() + "\r\n";
    return bytes;
}

QStringList uniqueFavoriteNames(const QStringList &lines) {
    QStringList names;
    QSet<QString> seen;
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        const QString folded = line.toCaseFolded();
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        names.append(line);
    }
    return names;
}
