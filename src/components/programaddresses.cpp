// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/programaddresses.h"

#include "core/inifile.h"

namespace Typeloom {

namespace addresses {

QString valueIn(const IniDocument &settings, const AddressSetting &setting) {
    return settings.value(QString::fromLatin1(setting.section), QString::fromLatin1(setting.key))
        .value_or(QString::fromUtf8(setting.defaultValue));
}

QString read(const AddressSetting &setting, const QString &settingsFile) {
    const std::optional<IniDocument> settings = loadIniFile(settingsFile);
    return valueIn(settings.value_or(IniDocument()), setting);
}

} // namespace addresses

} // namespace Typeloom
