// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/versionnumber.h"

#include "core/version.h"

#include <QString>

#include <limits>

namespace Typeloom {

std::optional<qint32> packedVersionNumber(int major, int minor, int revision) {
    if (major < 0 || minor < 0 || revision < 0)
        return std::nullopt;
    // Padding is a minimum width: a minor of 12345 keeps all five digits.
    const QString digits = QString::number(major) +
                           QStringLiteral("%1").arg(minor, 4, 10, QChar(u'0')) +
                           QStringLiteral("%1").arg(revision, 4, 10, QChar(u'0'));
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    if (!ok || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(value);
}

std::optional<qint32> programVersionNumber() {
    return packedVersionNumber(version::kMajor, version::kMinor, version::kRevision);
}

QString programVersionText() {
    return QStringLiteral("%1.%2.%3")
        .arg(version::kMajor)
        .arg(version::kMinor)
        .arg(version::kRevision);
}

QString versionTextOfNumber(qint32 packed) {
    if (packed < 0)
        return QString();
    constexpr qint32 kPartRange = 10000;
    return QStringLiteral("%1.%2.%3")
        .arg(packed / (kPartRange * kPartRange))
        .arg(packed / kPartRange % kPartRange)
        .arg(packed % kPartRange);
}

} // namespace Typeloom
