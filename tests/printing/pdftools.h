// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// poppler-utils read back what a printout wrote.
namespace pdftools {

inline QString run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString text(const QString &pdf) {
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// The names of the fonts embedded in the document, without the subset tag
// ("LiberationSerif" for "ABCDEF+LiberationSerif").
inline QStringList fonts(const QString &pdf) {
    const QStringList lines =
        run(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts);
    QStringList names;
    // Two heading lines, then one font a line, its name first.
    for (const QString &line : lines.mid(2)) {
        const QString name = line.section(u' ', 0, 0);
        names.append(name.mid(name.indexOf(u'+') + 1));
    }
    return names;
}

struct Info {
    int pages = 0;
    double width = 0; // points
    double height = 0;
};

inline Info info(const QString &pdf) {
    const QString out = run(QStringLiteral("pdfinfo"), {pdf});
    Info result;
    static const QRegularExpression pagesLine(QStringLiteral("Pages:\\s+(\\d+)"));
    static const QRegularExpression sizeLine(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)"));
    const QRegularExpressionMatch pages = pagesLine.match(out);
    const QRegularExpressionMatch size = sizeLine.match(out);
    if (pages.hasMatch())
        result.pages = pages.captured(1).toInt();
    if (size.hasMatch()) {
        result.width = size.captured(1).toDouble();
        result.height = size.captured(2).toDouble();
    }
    return result;
}

// Page `page` rendered at `dpi` into `pngBase`.png; a null image on failure.
inline QImage render(const QString &pdf, int page, int dpi, const QString &pngBase) {
    const QString number = QString::number(page);
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-aaVector"), QStringLiteral("no"),
         QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number,
         QStringLiteral("-l"), number, QStringLiteral("-singlefile"), pdf, pngBase});
    return QImage(pngBase + QStringLiteral(".png"));
}

// Rows (or columns) in which at least `share` of the pixels are dark: the
// ruled lines and the frame of a printed map.
inline int darkLines(const QImage &image, Qt::Orientation direction, double share) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const int lines = direction == Qt::Horizontal ? grey.height() : grey.width();
    const int length = direction == Qt::Horizontal ? grey.width() : grey.height();
    int found = 0;
    for (int line = 0; line < lines; ++line) {
        int dark = 0;
        for (int along = 0; along < length; ++along) {
            const int x = direction == Qt::Horizontal ? along : line;
            const int y = direction == Qt::Horizontal ? line : along;
            if (qGray(grey.pixel(x, y)) < 128)
                ++dark;
        }
        if (dark >= share * length)
            ++found;
    }
    return found;
}

} // namespace pdftools
