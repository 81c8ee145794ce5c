// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary files and arbitrary section, key and value texts to the INI
// document and checks that reading and writing keep their promises.

#include "core/inidocument.h"
#include "fuzzcheck.h"

#include <QByteArray>
#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

using namespace Typeloom;

namespace {

QString textFrom(const std::string &bytes) {
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// What a value reads back as: its first line, without surrounding blanks and
// without a pair of quotes around it.
QString storedForm(const QString &value) {
    qsizetype end = 0;
    while (end < value.size() && value[end] != u'\r' && value[end] != u'\n' && !value[end].isNull())
        ++end;
    qsizetype begin = 0;
    while (begin < end && (value[begin] == u' ' || value[begin] == u'\t'))
        ++begin;
    while (end > begin && (value[end - 1] == u' ' || value[end - 1] == u'\t'))
        --end;
    if (end - begin >= 2 && value[begin] == value[end - 1] &&
        (value[begin] == u'"' || value[begin] == u'\''))
        return value.mid(begin + 1, end - begin - 2);
    return value.mid(begin, end - begin);
}

QByteArray withoutBlanks(QByteArray bytes) {
    while (!bytes.isEmpty() && (bytes.front() == ' ' || bytes.front() == '\t'))
        bytes.remove(0, 1);
    while (!bytes.isEmpty() && (bytes.back() == ' ' || bytes.back() == '\t'))
        bytes.chop(1);
    return bytes;
}

// Checks that a write rewrote one line or only added lines: the bytes that
// differ between before and after hold no line break of the old file, and a
// rewritten line keeps its key before the '='.
void checkChangeIsLocal(const QByteArray &before, const QByteArray &after, bool keyExisted) {
    if (after == before) // the key already held the value
        return;
    qsizetype prefix = 0;
    const qsizetype shorter = qMin(before.size(), after.size());
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const QByteArray removed = before.mid(prefix, before.size() - prefix - suffix);
    const QByteArray inserted = after.mid(prefix, after.size() - prefix - suffix);

    for (const char c : removed)
        fuzzCheck(!isLineBreak(c), "a write removed a line break");
    if (!keyExisted) {
        fuzzCheck(removed.isEmpty(), "adding a key changed existing bytes");
        return;
    }
    for (const char c : inserted)
        fuzzCheck(!isLineBreak(c), "replacing a value added a line");
    qsizetype lineStart = prefix;
    while (lineStart > 0 && !isLineBreak(before[lineStart - 1]))
        --lineStart;
    const QByteArray oldKey = before.mid(lineStart, before.indexOf('=', lineStart) - lineStart);
    fuzzCheck(after.mid(lineStart).startsWith(QByteArray(withoutBlanks(oldKey) + '=')),
              "replacing a value changed its key");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QString section = textFrom(input.ConsumeRandomLengthString(64));
    const QString key = textFrom(input.ConsumeRandomLengthString(64));
    const QString value = textFrom(input.ConsumeRandomLengthString(512));
    const std::string file = input.ConsumeRemainingBytesAsString();
    const QByteArray before(file.data(), qsizetype(file.size()));

    IniDocument document = IniDocument::fromBytes(before);
    fuzzCheck(document.toBytes() == before, "parse then serialise changed the bytes");
    const bool keyExisted = document.value(section, key).has_value();

    if (!document.setValue(section, key, value)) {
        fuzzCheck(document.toBytes() == before, "a refused write changed the bytes");
        return 0;
    }
    const QByteArray after = document.toBytes();
    const QString expected = storedForm(value);
    fuzzCheck(document.value(section, key) == expected, "written value does not read back");
    const IniDocument reread = IniDocument::fromBytes(after);
    fuzzCheck(reread.toBytes() == after, "parse then serialise changed written bytes");
    fuzzCheck(reread.value(section, key) == expected,
              "written value does not read back from bytes");
    checkChangeIsLocal(before, after, keyExisted);
    return 0;
}
