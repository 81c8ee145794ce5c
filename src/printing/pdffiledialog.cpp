// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/pdffiledialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace Typeloom {

PdfFileDialog::~PdfFileDialog() = default;

std::optional<QString> QtPdfFileDialog::askSavePath() {
    const QString path = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), QObject::tr("Print to PDF"),
        QDir::home().filePath(QStringLiteral("Typeloom.pdf")), QObject::tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace Typeloom
