#include "storage/modSect.h"

#include "core/inifile.h"

namespace {

// The longest value a read hands back: a 256-character buffer of which the
// reader may fill 255, one of them the terminating NUL.
constexpr qsizetype kMaxValueLength = 254;

// The names and texts travel as NUL-terminated strings; a NUL ends them.
QString cutAtNul(const QString &text) {
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.first(nul);
}

// Cuts to at most maxLength UTF-16 units without splitting a surrogate pair.
QString leftWhole(const QString &text, qsizetype maxLength) {
    if (text.size() <= maxLength)
        return text;
    qsizetype length = maxLength;
    if (text[length - 1].isHighSurrogate())
        --length;
    return text.first(length);
}

} // namespace

namespace modSect {

QString ReadIniValue(const QString &section, const QString &key, const QString &defaultValue,
                     const QString &file) {
    QString found = defaultValue;
    if (const std::optional<IniDocument> document = loadIniFile(file)) {
        if (const std::optional<QString> value = document->value(cutAtNul(section), cutAtNul(key)))
            found = *value;
    }
    // The reader fills a zeroed buffer, so what comes back always ends in a
    // NUL and TrimAtNull stops there.
    QString buffer = leftWhole(found, kMaxValueLength);
    buffer.append(QChar(0));
    return TrimAtNull(buffer);
}

void WriteIniValue(const QString &section, const QString &key, const QString &value,
                   const QString &file) {
    std::optional<IniDocument> document = loadIniFile(file);
    if (!document)
        return;
    const QByteArray before = document->toBytes();
    if (!document->setValue(cutAtNul(section), cutAtNul(key), cutAtNul(value)))
        return;
    // An unchanged file is left alone rather than rewritten at every exit.
    const QByteArray after = document->toBytes();
    if (after != before)
        saveIniFile(file, *document);
}

QString TrimAtNull(const QString &text) {
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        return text.first(nul);
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

} // namespace modSect
