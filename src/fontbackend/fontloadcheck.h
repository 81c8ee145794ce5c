// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace Typeloom {

// Why a family cannot be applied to the preview. The code is shown to the user
// next to the description, so its values are fixed.
struct FontApplyError {
    enum Code : int {
        // Qt or fontconfig does not know the family, or all of its font files are
        // gone from the disk (uninstalled while the program runs).
        NotInstalled = 1001,
        // The family is installed but its font file cannot be opened as a font
        // (truncated, corrupt, unreadable, or no plain file), or its glyphs
        // do not load.
        FileNotLoadable = 1002,
        // The font opens, but Qt reads none of its characters from it (Windows
        // .fon bitmap files); Qt would draw every character in another font.
        NoCharacters = 1003,
        // A font file was replaced or rewritten on the disk after the preview
        // loaded it. The loaded copy can no longer be read safely until the
        // program is started again.
        FileChanged = 1004,
    };

    int code = 0;
    QString description;

    friend bool operator==(const FontApplyError &, const FontApplyError &) = default;
};

// Gets a family ready for the preview, and says whether it can be shown in its
// own font. The preview asks before applying a name, because Qt never fails
// to apply one: it silently substitutes another family.
class FontLoadCheck {
    Q_DISABLE_COPY(FontLoadCheck)

public:
    FontLoadCheck() = default;
    virtual ~FontLoadCheck();
    // Checks the family's font files, gives them to Qt once they pass and
    // judges the faces Qt then draws the family with. No value when the
    // family can be applied.
    virtual std::optional<FontApplyError> loadForPreview(const QString &family) = 0;
    // The font files of a family this check let through, for watching while it
    // is shown.
    virtual QStringList filesOf(const QString &family) const = 0;
    // The style name a family this check let through is applied with, so that
    // its own faces are drawn; empty for almost every family.
    virtual QString styleNameFor(const QString &family) const = 0;
};

} // namespace Typeloom
