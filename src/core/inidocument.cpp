// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/inidocument.h"

#include "core/textdecoding.h"

namespace Typeloom {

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

// A value a hand edit put in quotes reads without them.
QString withoutQuotes(const QString &value) {
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == u'"' || value.front() == u'\''))
        return value.sliced(1, value.size() - 2);
    return value;
}

bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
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
    document.m_bytes = bytes.toByteArray();
    return document;
}

QByteArray IniDocument::toBytes() const {
    return m_bom + m_bytes;
}

std::optional<QString> IniDocument::value(const QString &section, const QString &key) const {
    const std::optional<Line> sectionLine = findSection(section);
    if (!sectionLine)
        return std::nullopt;
    const std::optional<Line> keyLine = findKey(*sectionLine, key);
    if (!keyLine)
        return std::nullopt;
    const QByteArrayView text = textOf(*keyLine);
    return withoutQuotes(trimBlanks(decodeLegacyText(text.sliced(text.indexOf('=') + 1))));
}

bool IniDocument::setValue(const QString &section, const QString &key, const QString &value) {
    if (!isWritableSection(section) || !isWritableKey(key))
        return false;
    const QByteArray valueBytes = singleLine(value).toUtf8();
    const std::optional<Line> sectionLine = findSection(section);
    if (!sectionLine) {
        insertLine(m_bytes.size(), '[' + section.toUtf8() + ']');
        insertLine(m_bytes.size(), key.toUtf8() + '=' + valueBytes);
        return true;
    }
    const std::optional<Line> keyLine = findKey(*sectionLine, key);
    if (!keyLine) {
        insertLine(endOfSectionContent(*sectionLine), key.toUtf8() + '=' + valueBytes);
        return true;
    }
    const QByteArrayView text = textOf(*keyLine);
    const QByteArray keyBytes = trimBlanks(text.first(text.indexOf('='))).toByteArray();
    m_bytes.replace(keyLine->begin, keyLine->end - keyLine->begin,
                    QByteArray(keyBytes + '=' + valueBytes));
    return true;
}

IniDocument::Line IniDocument::lineAt(qsizetype begin) const {
    const qsizetype size = m_bytes.size();
    const char *bytes = m_bytes.constData();
    Line line{begin, begin, begin};
    while (line.end < size && !isLineBreak(bytes[line.end]))
        ++line.end;
    line.next = line.end;
    if (line.next < size)
        line.next +=
            (bytes[line.end] == '\r' && line.end + 1 < size && bytes[line.end + 1] == '\n') ? 2 : 1;
    return line;
}

QByteArrayView IniDocument::textOf(const Line &line) const {
    return QByteArrayView(m_bytes).sliced(line.begin, line.end - line.begin);
}

std::optional<IniDocument::Line> IniDocument::findSection(const QString &section) const {
    const QString wanted = trimBlanks(section);
    for (Line line = lineAt(0); line.begin < m_bytes.size(); line = lineAt(line.next)) {
        const std::optional<QString> name = sectionName(textOf(line));
        if (name && sameName(*name, wanted))
            return line;
    }
    return std::nullopt;
}

std::optional<IniDocument::Line> IniDocument::findKey(const Line &sectionLine,
                                                      const QString &key) const {
    const QString wanted = trimBlanks(key);
    for (Line line = lineAt(sectionLine.next); line.begin < m_bytes.size();
         line = lineAt(line.next)) {
        if (sectionName(textOf(line)))
            return std::nullopt;
        const std::optional<QString> name = keyName(textOf(line));
        if (name && sameName(*name, wanted))
            return line;
    }
    return std::nullopt;
}

// New keys go after the section's last non-blank line, so that blank lines
// separating it from the next section stay where they are.
qsizetype IniDocument::endOfSectionContent(const Line &sectionLine) const {
    Line last = sectionLine;
    for (Line line = lineAt(sectionLine.next);
         line.begin < m_bytes.size() && !sectionName(textOf(line)); line = lineAt(line.next)) {
        if (!trimBlanks(textOf(line)).isEmpty())
            last = line;
    }
    return last.next;
}

void IniDocument::insertLine(qsizetype at, const QByteArray &text) {
    const QByteArray ending = lineEnding();
    // Only the last line can lack a line end; it gets one before a line
    // follows it.
    if (at == m_bytes.size() && !m_bytes.isEmpty() && !isLineBreak(m_bytes.back())) {
        m_bytes += ending;
        at = m_bytes.size();
    }
    m_bytes.insert(at, text + ending);
}

QByteArray IniDocument::lineEnding() const {
    const Line first = lineAt(0);
    if (first.next > first.end)
        return m_bytes.sliced(first.end, first.next - first.end);
    return QByteArrayLiteral("\r\n");
}

} // namespace Typeloom
