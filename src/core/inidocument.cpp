#include "core/inidocument.h"

#include "core/textdecoding.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

QByteArrayView trimBlanks(QByteArrayView bytes) {
    while (!bytes.isEmpty() && isBlank(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && isBlank(bytes.back()))
        bytes.chop(1);
    return bytes;
}

QString trimBlanks(const QString &text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t'))
        ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(begin, end - begin);
}

bool sameName(const QString &a, const QString &b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// "[name]", possibly indented; the name runs to the last ']' so that a name
// holding ']' still reads back.
std::optional<QString> sectionName(QByteArrayView line) {
    const QByteArrayView trimmed = trimBlanks(line);
    if (!trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype close = trimmed.lastIndexOf(']');
    if (close < 1)
        return std::nullopt;
    return trimBlanks(decodeLegacyText(trimmed.sliced(1, close - 1)));
}

// Everything before the first '=' of a key line; nullopt for other lines.
std::optional<QString> keyName(QByteArrayView line) {
    const qsizetype equals = line.indexOf('=');
    if (equals < 0 || sectionName(line))
        return std::nullopt;
    return trimBlanks(decodeLegacyText(line.first(equals)));
}

bool hasLineBreakOrNul(const QString &text) {
    return text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar(0));
}

bool isWritableSection(const QString &section) {
    return !trimBlanks(section).isEmpty() && !hasLineBreakOrNul(section);
}

bool isWritableKey(const QString &key) {
    const QString trimmed = trimBlanks(key);
    return !trimmed.isEmpty() && !trimmed.startsWith(u'[') && !key.contains(u'=') &&
           !hasLineBreakOrNul(key);
}

QString singleLine(const QString &value) {
    qsizetype end = 0;
    while (end < value.size() && value[end] != u'\r' && value[end] != u'\n' && !value[end].isNull())
        ++end;
    return value.first(end);
}

} // namespace

IniDocument IniDocument::fromBytes(QByteArrayView bytes) {
    IniDocument document;
    if (bytes.startsWith(kUtf8Bom)) {
        document.m_bom = kUtf8Bom.toByteArray();
        bytes = bytes.sliced(kUtf8Bom.size());
    }
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        const qsizetype endingSize =
            (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
        document.m_lines.append({bytes.sliced(start, i - start).toByteArray(),
                                 bytes.sliced(i, endingSize).toByteArray()});
        i += endingSize - 1;
        start = i + 1;
    }
    if (start < bytes.size())
        document.m_lines.append({bytes.sliced(start).toByteArray(), {}});
    return document;
}

QByteArray IniDocument::toBytes() const {
    QByteArray bytes = m_bom;
    for (const Line &line : m_lines)
        bytes += line.text + line.ending;
    return bytes;
}

std::optional<QString> IniDocument::value(const QString &section, const QString &key) const {
    const qsizetype sectionLine = findSection(section);
    if (sectionLine < 0)
        return std::nullopt;
    const qsizetype keyLine = findKey(sectionLine, key);
    if (keyLine < 0)
        return std::nullopt;
    const QByteArray &text = m_lines[keyLine].text;
    return trimBlanks(decodeLegacyText(QByteArrayView(text).sliced(text.indexOf('=') + 1)));
}

bool IniDocument::setValue(const QString &section, const QString &key, const QString &value) {
    if (!isWritableSection(section) || !isWritableKey(key))
        return false;
    const QByteArray valueBytes = singleLine(value).toUtf8();
    const qsizetype sectionLine = findSection(section);
    if (sectionLine < 0) {
        insertLine(m_lines.size(), '[' + section.toUtf8() + ']');
        insertLine(m_lines.size(), key.toUtf8() + '=' + valueBytes);
        return true;
    }
    const qsizetype keyLine = findKey(sectionLine, key);
    if (keyLine < 0) {
        insertLine(lastContentLine(sectionLine) + 1, key.toUtf8() + '=' + valueBytes);
        return true;
    }
    // Keep the key, the '=' and any blanks after it exactly as they were.
    QByteArray &text = m_lines[keyLine].text;
    qsizetype valueStart = text.indexOf('=') + 1;
    while (valueStart < text.size() && isBlank(text[valueStart]))
        ++valueStart;
    text = text.first(valueStart) + valueBytes;
    return true;
}

qsizetype IniDocument::findSection(const QString &section) const {
    const QString wanted = trimBlanks(section);
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const std::optional<QString> name = sectionName(m_lines[i].text);
        if (name && sameName(*name, wanted))
            return i;
    }
    return -1;
}

qsizetype IniDocument::findKey(qsizetype sectionLine, const QString &key) const {
    const QString wanted = trimBlanks(key);
    for (qsizetype i = sectionLine + 1; i < m_lines.size(); ++i) {
        if (sectionName(m_lines[i].text))
            return -1;
        const std::optional<QString> name = keyName(m_lines[i].text);
        if (name && sameName(*name, wanted))
            return i;
    }
    return -1;
}

// New keys go after the section's last non-blank line, so that blank lines
// separating it from the next section stay where they are.
qsizetype IniDocument::lastContentLine(qsizetype sectionLine) const {
    qsizetype last = sectionLine;
    for (qsizetype i = sectionLine + 1; i < m_lines.size() && !sectionName(m_lines[i].text); ++i) {
        if (!trimBlanks(QByteArrayView(m_lines[i].text)).isEmpty())
            last = i;
    }
    return last;
}

void IniDocument::insertLine(qsizetype at, const QByteArray &text) {
    const QByteArray ending = lineEnding();
    if (at > 0 && m_lines[at - 1].ending.isEmpty())
        m_lines[at - 1].ending = ending;
    m_lines.insert(at, {text, ending});
}

QByteArray IniDocument::lineEnding() const {
    for (const Line &line : m_lines) {
        if (!line.ending.isEmpty())
            return line.ending;
    }
    return QByteArrayLiteral("\r\n");
}
