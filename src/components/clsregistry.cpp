// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/clsregistry.h"

#include "core/paths.h"

#include <QSettings>

namespace Typeloom {

namespace {

// Where Qt keeps the organisation's native settings for the application, but
// found by the XDG rules in full: a relative $XDG_CONFIG_HOME is ignored
// rather than taken from the current folder, and a missing $HOME does not
// put the file under "/".
QString registryFile(const QString &organisation, const QString &application) {
    return joinPath(joinPath(configHome(), organisation), application + QStringLiteral(".conf"));
}

} // namespace

void clsRegistry::SetBaseKey(const QString &keyPath) {
    m_baseKey = keyPath;
}

bool clsRegistry::WriteValue(qint32 &valueType, const QString &valueName, const QVariant &value,
                             const QString &subKey, qint32 &root) {
    if (root != kHkeyCurrentUser || valueType != kStringValue || valueName.isEmpty())
        return false;
    const QStringList base = m_baseKey.split(u'\\', Qt::SkipEmptyParts);
    if (base.size() < 3 || base.first().compare(u"Software", Qt::CaseInsensitive) != 0)
        return false;

    QStringList path = base.mid(3) + subKey.split(u'\\', Qt::SkipEmptyParts);
    path.append(valueName);
    QSettings settings(registryFile(base[1], base[2]), QSettings::NativeFormat);
    const QString key = path.join(u'/');
    // Every start writes the same values again; rewriting an unchanged file
    // would cost a synced write of it on each start for nothing.
    if (settings.contains(key) && settings.value(key).toString() == value.toString())
        return settings.status() == QSettings::NoError;
    settings.setValue(key, value.toString());
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace Typeloom
