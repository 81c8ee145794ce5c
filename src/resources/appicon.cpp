// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/appicon.h"

#include "core/version.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace Typeloom {

namespace {

constexpr QColor kTileColor(0x2b, 0x4c, 0x7e);
constexpr QColor kLetterColor(0xf5, 0xf0, 0xe1);
constexpr QColor kThreadColor(0xe0, 0x8e, 0x45);

// The side of the square the SVG document is laid out on.
constexpr int kSvgSide = 256;

// The parts of the drawing for a square of the given side, shared by the
// pixel drawing and the SVG document so the two never drift apart.
struct IconShapes {
    QRectF tile;
    qreal cornerRadius;
    QPainterPath letter;
    QPainterPath thread;
    qreal threadWidth;
};

// A serif "T" on the tile, drawn as a shape: a font would cost a font match
// at every start for an icon that never changes.
QPainterPath letterT(const QRectF &tile) {
    const auto part = [&tile](qreal left, qreal top, qreal width, qreal height) {
        return QRectF(tile.left() + left * tile.width(), tile.top() + top * tile.height(),
                      width * tile.width(), height * tile.height());
    };
    QPainterPath t;
    t.setFillRule(Qt::WindingFill);
    t.addRect(part(0.15, 0.18, 0.70, 0.12)); // bar
    t.addRect(part(0.44, 0.18, 0.12, 0.62)); // stem
    t.addRect(part(0.15, 0.18, 0.05, 0.22)); // left serif
    t.addRect(part(0.80, 0.18, 0.05, 0.22)); // right serif
    t.addRect(part(0.34, 0.74, 0.32, 0.06)); // foot
    return t;
}

// A thread-like wave under the letter.
QPainterPath threadUnder(const QRectF &tile, qreal side) {
    QPainterPath thread;
    const qreal y = tile.bottom() - side / 8.0;
    thread.moveTo(tile.left() + side / 8.0, y);
    thread.cubicTo(tile.center().x(), y - side / 10.0, tile.center().x(), y + side / 10.0,
                   tile.right() - side / 8.0, y);
    return thread;
}

IconShapes shapesFor(qreal side) {
    const qreal margin = side / 16.0;
    const QRectF tile(margin, margin, side - 2 * margin, side - 2 * margin);
    return {tile, side / 6.0, letterT(tile), threadUnder(tile, side), side / 20.0};
}

QString svgNumber(qreal value) {
    return QString::number(value, 'g', 6);
}

// SVG path data of a painter path, which holds only moves, lines and curves.
QString svgPathData(const QPainterPath &path) {
    QStringList commands;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString point = svgNumber(e.x) + QLatin1Char(',') + svgNumber(e.y);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            commands << QLatin1Char('M') + point;
            break;
        case QPainterPath::LineToElement:
            commands << QLatin1Char('L') + point;
            break;
        case QPainterPath::CurveToElement:
            commands << QLatin1Char('C') + point;
            break;
        case QPainterPath::CurveToDataElement:
            commands << point;
            break;
        }
    }
    return commands.join(QLatin1Char(' '));
}

} // namespace

QImage programIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const IconShapes shapes = shapesFor(size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTileColor);
    painter.drawRoundedRect(shapes.tile, shapes.cornerRadius, shapes.cornerRadius);
    painter.setBrush(kLetterColor);
    painter.drawPath(shapes.letter);
    // At the smallest sizes a thinner thread would vanish into the tile.
    painter.setPen(QPen(kThreadColor, qMax(1.0, shapes.threadWidth)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shapes.thread);
    return image;
}

QByteArray programIconSvg() {
    const IconShapes shapes = shapesFor(kSvgSide);
    const QString svg =
        QStringLiteral(
            R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%1" viewBox="0 0 %1 %1">
  <rect x="%2" y="%3" width="%4" height="%5" rx="%6" fill="%7"/>
  <path fill="%8" d="%9"/>
  <path fill="none" stroke="%10" stroke-width="%11" d="%12"/>
</svg>
)")
            .arg(QString::number(kSvgSide), svgNumber(shapes.tile.x()), svgNumber(shapes.tile.y()),
                 svgNumber(shapes.tile.width()), svgNumber(shapes.tile.height()),
                 svgNumber(shapes.cornerRadius), kTileColor.name(), kLetterColor.name(),
                 svgPathData(shapes.letter), kThreadColor.name(), svgNumber(shapes.threadWidth),
                 svgPathData(shapes.thread));
    return svg.toUtf8();
}

QIcon programIcon() {
    QIcon drawn;
    // Up to twice the largest title-bar and task-bar sizes, for screens scaled by 2.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        drawn.addPixmap(QPixmap::fromImage(programIconImage(size)));
    return QIcon::fromTheme(QString::fromLatin1(version::kApplicationId), drawn);
}

} // namespace Typeloom
