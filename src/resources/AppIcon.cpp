#include "resources/AppIcon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// A spool-blue rounded tile carrying a bold "T" over a thread-like underline.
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

    // The desktop's own font is already loaded; naming another family here would
    // cost a font search at every start.
    QFont font = QGuiApplication::font();
    font.setPixelSize(qRound(size * 0.7));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0xf5, 0xf0, 0xe1));
    painter.drawText(tile.adjusted(0, -size / 10.0, 0, 0), Qt::AlignCenter, QStringLiteral("T"));

    QPainterPath thread;
    const qreal y = tile.bottom() - size / 5.0;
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
