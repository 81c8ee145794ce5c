// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/component.h"

#include <QString>
#include <QVariant>

namespace Typeloom {

// Writes values into the current user's registry, which on this platform is
// the user's native QSettings store: the base key "Software\Org\App" selects
// the file "Org/App.conf" in the user's configuration folder (configHome() of
// paths.h), and the backslashed sub-key becomes the '/'-separated group of
// the value.
class clsRegistry : public Component {
public:
    static constexpr const char *kComponentId = "crvnBase.clsRegistry";
    static constexpr qint32 kHkeyCurrentUser = qint32(0x80000001u);
    static constexpr qint32 kStringValue = 1;

    // The key below which later values go, e.g.
    // "Software\Corvane Software\Typeloom".
    virtual void SetBaseKey(const QString &keyPath);

    // Writes one value under the base key followed by subKey (which begins
    // with a backslash), creating missing keys and overwriting an old value.
    // Only string values under the current user's root can be stored; other
    // roots or types, a base key not of the form "Software\Org\App[\...]",
    // or a failing store give false.
    virtual bool WriteValue(qint32 &valueType, const QString &valueName, const QVariant &value,
                            const QString &subKey, qint32 &root);

private:
    QString m_baseKey;
};

} // namespace Typeloom
