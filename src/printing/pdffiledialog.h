// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace Typeloom {

// Asks where "Print to PDF" saves a document.
class PdfFileDialog {
public:
    virtual ~PdfFileDialog();
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> askSavePath() = 0;
};

class QtPdfFileDialog : public PdfFileDialog {
public:
    std::optional<QString> askSavePath() override;
};

} // namespace Typeloom
