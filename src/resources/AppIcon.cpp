#include "resources/AppIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// A serif "T" on a unit square, drawn as a shape: a font would cost a font
// match at every start for an icon that never changes.
QPainterPath letterT() {
    QPainterPath t;
    t.addRect(0.15, 0.18, 0.70, 0.12); // bar
    t.addRect(0.44, 0.18, 0.12, 0.62); // stem
    t.addRect(0.15, 0.18, 0.05, 0.22); // left serif
    t.addRect(0.80, 0.18, 0.05, 0.22); // right serif
    t.addRect(0.34, 0.74, 0.32, 0.06); // foot
    t.setFillRule(Qt::WindingFill);
    return t;
}

// A spool-blue rounded tile carrying the "T" over a thread-like underline.
QPixmap drawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal margin = size / 16.0;
    const QRectF tile(margin, margin, size - 2 * margin, size - 2 * margin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2b, 0x4c, 0x7e));
    painter.drawRoundedRect(tile, size / 6.0, size / 6.0);

    painter.save();
    painter.translate(tile.topLeft());
    painter.scale(tile.width(), tile.height());
    painter.setBrush(QColor(0xf5, 0xf0, 0xe1));
    painter.drawPath(letterT());
    painter.restore();

    QPainterPath thread;
    const qreal y = tile.bottom() - size / 8.0;
    thread.moveTo(tile.left() + size / 8.0, y);
    thread.cubicTo(tile.center().x(), y - size / 10.0, tile.center().x(), y + size / 10.0,
                   tile.right() - size / 8.0, y);
    painter.setPen(QPen(QColor(0xe0, 0x8e, 0x45), qMax(1.0, size / 20.0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(thread);
    return pixmap;
}

} // namespace

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(drawIcon(size));
    return icon;
}
