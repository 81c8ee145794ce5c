// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/version.h"

#include <QString>

namespace Typeloom {

class IniDocument;

// One address setting: a key of the settings file and the value it has when
// the file does not hold that key. A key that is present counts even when it
// is empty, so a user can blank out an address.
struct AddressSetting {
    const char *section;
    const char *key;
    const char *defaultValue;
};

// The addresses of the program and of its maker. The program hands the first
// group to its components (the updater, the About panel's fallbacks); the
// company object answers with the second. Both live in the settings file.
namespace addresses {

inline constexpr const char *kMakerWebAddress = "https://www.corvane.example/";
inline constexpr const char *kAuthorMailAddress = "author@corvane.example";
inline constexpr const char *kSupportMailAddress = "support@corvane.example";

// No update information is published by default, so a start contacts no one
// until an address is set.
inline constexpr AddressSetting kUpdateInformation{"Addresses", "UpdateInformation", ""};
inline constexpr AddressSetting kWebPage{"Addresses", "WebPage", version::kHomepage};
inline constexpr AddressSetting kAuthorMail{"Addresses", "AuthorMail", kAuthorMailAddress};
inline constexpr AddressSetting kSupportMail{"Addresses", "SupportMail", kSupportMailAddress};
inline constexpr AddressSetting kWebAddress{"Addresses", "WebAddress", kMakerWebAddress};

inline constexpr AddressSetting kCompanyWebAddress{"Company", "WebAddress", kMakerWebAddress};
inline constexpr AddressSetting kCompanyAuthorAddress{"Company", "AuthorAddress",
                                                      kAuthorMailAddress};
inline constexpr AddressSetting kCompanySupportAddress{"Company", "SupportAddress",
                                                       kSupportMailAddress};
inline constexpr AddressSetting kSimilarWebAddress{"Company", "SimilarWebAddress",
                                                   "https://www.corvane.example/programs/"};
inline constexpr AddressSetting kSimilarToolTip{"Company", "SimilarToolTip",
                                                "More programs from Corvane Software"};
// A picture file; empty gives the built-in picture.
inline constexpr AddressSetting kSimilarIcon{"Company", "SimilarIcon", ""};

// The setting's value in an already loaded settings document.
QString valueIn(const IniDocument &settings, const AddressSetting &setting);

// The setting's value in the settings file; the default when the file cannot
// be read or lacks the key.
QString read(const AddressSetting &setting, const QString &settingsFile);

} // namespace addresses

} // namespace Typeloom
