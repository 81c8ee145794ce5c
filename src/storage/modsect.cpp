// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/modsect.h"

#include "core/inifile.h"

#include <QCoreApplication>

namespace Typeloom {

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

// What the read hands back of a stored value or a default: the reader fills
// a zeroed buffer, so the answer always ends in a NUL and TrimAtNull stops
// there.
QString throughReadBuffer(const QString &text) {
    QString buffer = leftWhole(text, kMaxValueLength);
    buffer.append(QChar(0));
    return modSect::TrimAtNull(buffer);
}

} // namespace

namespace modSect {

QString ReadIniValue(const QString &section, const QString &key, const QString &defaultValue,
                     const QString &file) {
    if (const std::optional<QString> stored = ReadStoredIniValue(section, key, file))
        return *stored;
    return throughReadBuffer(defaultValue);
}

std::optional<QString> ReadStoredIniValue(const QString &section, const QString &key,
                                          const QString &file) {
    const std::optional<IniDocument> document = loadIniFile(file);
    if (!document)
        return std::nullopt;
    const std::optional<QString> value = document->value(cutAtNul(section), cutAtNul(key));
    if (!value)
        return std::nullopt;
    return throughReadBuffer(*value);
}

bool WriteIniValue(const QString &section, const QString &key, const QString &value,
                   const QString &file, QString *errorString) {
    return WriteIniValueUnless(
        section, key, value, [](const std::optional<QString> &) { return false; }, file,
        errorString);
}

bool WriteIniValueUnless(const QString &section, const QString &key, const QString &value,
                         const KeepStoredValue &keepStored, const QString &file,
                         QString *errorString) {
    bool stored = true;
    const bool written = updateIniFile(
        file,
        [&](IniDocument &document) {
            const std::optional<QString> current = document.value(cutAtNul(section), cutAtNul(key));
            if (keepStored(current ? std::optional(throughReadBuffer(*current)) : std::nullopt))
                return;
            stored = document.setValue(cutAtNul(section), cutAtNul(key), cutAtNul(value));
        },
        errorString);
    if (written && !stored && errorString)
        *errorString =
            QCoreApplication::translate("modSect", "the file cannot hold the key %1").arg(key);
    return written && stored;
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

} // namespace Typeloom
