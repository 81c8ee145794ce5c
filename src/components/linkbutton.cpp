// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/linkbutton.h"

#include <QDesktopServices>
#include <QImage>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <cmath>
#include <vector>

namespace Typeloom {

namespace {
constexpr int kIconGap = 6;
// How far the shadow falls, and how far it spreads softly around the letters.
constexpr int kShadowOffset = 1;
constexpr int kShadowBlur = 2;
// Enough for normal text, as the accessibility guidelines ask.
constexpr double kMinimumContrast = 4.5;

double channel(double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &color) {
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

// One pass of a box blur over the alpha of a premultiplied image, along its
// rows or its columns; three passes come close to a Gaussian blur.
void blurPass(QImage &image, int radius, bool alongRows) {
    const int length = alongRows ? image.width() : image.height();
    const int lines = alongRows ? image.height() : image.width();
    std::vector<int> alpha(static_cast<size_t>(length));
    for (int line = 0; line < lines; ++line) {
        const auto at = [&](int i) -> QRgb & {
            return alongRows ? reinterpret_cast<QRgb *>(image.scanLine(line))[i]
                             : reinterpret_cast<QRgb *>(image.scanLine(i))[line];
        };
        for (int i = 0; i < length; ++i)
            alpha[size_t(i)] = qAlpha(at(i));
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? alpha[size_t(i)] : 0;
        const int window = 2 * radius + 1;
        for (int i = 0; i < length; ++i) {
            const int value = sum / window;
            const QRgb pixel = at(i);
            const int a = qAlpha(pixel);
            // The colour is one for the whole shadow; only its cover changes.
            at(i) = a > 0 ? qRgba(qRed(pixel) * value / a, qGreen(pixel) * value / a,
                                  qBlue(pixel) * value / a, value)
                          : qRgba(0, 0, 0, value);
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            sum += (entering < length ? alpha[size_t(entering)] : 0) -
                   (leaving >= 0 ? alpha[size_t(leaving)] : 0);
        }
    }
}
} // namespace

LinkButton::LinkButton(const QString &text, const QUrl &url, QWidget *parent)
    : QAbstractButton(parent)
    , m_url(url) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleDescription(url.toDisplayString());
    setToolTip(url.toDisplayString());
    setIconSize(QSize(16, 16));
    connect(this, &QAbstractButton::clicked, this, &LinkButton::open);
}

void LinkButton::setTextColor(const QColor &color) {
    m_color = color;
    update();
}

void LinkButton::setShadowColor(const QColor &color) {
    m_shadow = color;
    updateGeometry();
    update();
}

// Dark when the window's background is darker than its text.
bool LinkButton::onDarkPalette() const {
    return luminance(palette().color(QPalette::Window)) <
           luminance(palette().color(QPalette::WindowText));
}

QColor LinkButton::textColor() const {
    if (m_color && !onDarkPalette())
        return *m_color;
    const QColor link = palette().color(QPalette::Link);
    if (!onDarkPalette())
        return link;
    return lightenedForContrast(link, palette().color(QPalette::Window), kMinimumContrast);
}

std::optional<QColor> LinkButton::shadowColor() const {
    if (!m_shadow || !onDarkPalette())
        return m_shadow;
    return palette().color(QPalette::Shadow);
}

QFont LinkButton::linkFont() const {
    QFont underlined = font();
    underlined.setUnderline(true);
    return underlined;
}

QSize LinkButton::sizeHint() const {
    const QFontMetrics metrics(linkFont());
    const int shadow = m_shadow ? kShadowOffset + kShadowBlur : 0;
    int width = metrics.horizontalAdvance(text()) + shadow + 2;
    int height = metrics.height() + shadow + 2;
    if (!icon().isNull()) {
        width += iconSize().width() + kIconGap;
        height = qMax(height, iconSize().height() + 2);
    }
    return {width, height};
}

void LinkButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QRect area = rect().adjusted(1, 1, -1, -1);
    if (!icon().isNull()) {
        const QRect iconArea(area.left(), area.top() + (area.height() - iconSize().height()) / 2,
                             iconSize().width(), iconSize().height());
        icon().paint(&painter, iconArea);
        area.setLeft(iconArea.right() + 1 + kIconGap);
    }
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    if (m_shadow) {
        // The text keeps its place; the shadow's room is on its far side.
        area.adjust(0, 0, -(kShadowOffset + kShadowBlur), -(kShadowOffset + kShadowBlur));
        paintShadow(painter, area, flags);
    }
    painter.setFont(linkFont());
    painter.setPen(textColor());
    painter.drawText(area, flags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// The letters and their underline drawn in the shadow colour, blurred, and
// put behind the text a little down and to the right.
void LinkButton::paintShadow(QPainter &painter, const QRect &area, int flags) const {
    const qreal ratio = devicePixelRatioF();
    const QRect room = area.adjusted(-kShadowBlur, -kShadowBlur, kShadowBlur, kShadowBlur);
    QImage shadow(room.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(ratio);
    shadow.fill(Qt::transparent);
    {
        QPainter letters(&shadow);
        letters.setFont(linkFont());
        letters.setPen(*shadowColor());
        letters.drawText(area.translated(-room.topLeft()), flags, text());
    }
    const int radius = qMax(1, qRound(kShadowBlur * ratio / 2));
    for (int pass = 0; pass < 3; ++pass) {
        blurPass(shadow, radius, true);
        blurPass(shadow, radius, false);
    }
    painter.drawImage(room.topLeft() + QPoint(kShadowOffset, kShadowOffset), shadow);
}

void LinkButton::open() {
    if (!QDesktopServices::openUrl(m_url))
        Q_EMIT openFailed(m_url);
}

double contrastRatio(const QColor &a, const QColor &b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor lightenedForContrast(const QColor &color, const QColor &background, double ratio) {
    QColor lighter = color.toHsl();
    while (contrastRatio(lighter, background) < ratio) {
        if (lighter.lightness() >= 255)
            return QColor(Qt::white);
        lighter.setHsl(lighter.hslHue(), lighter.hslSaturation(),
                       qMin(255, lighter.lightness() + 5));
    }
    // In the 8 bits a channel is drawn with.
    return QColor(lighter.toRgb().rgb());
}

QColor colorFromBgr(qint32 bgr) {
    const quint32 value = static_cast<quint32>(bgr);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace Typeloom
