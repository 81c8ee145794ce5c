#include "components/linkbutton.h"

#include <QDesktopServices>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {
constexpr int kIconGap = 6;
constexpr int kShadowOffset = 1;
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

QColor LinkButton::textColor() const {
    return m_color.value_or(palette().color(QPalette::Link));
}

QFont LinkButton::linkFont() const {
    QFont underlined = font();
    underlined.setUnderline(true);
    return underlined;
}

QSize LinkButton::sizeHint() const {
    const QFontMetrics metrics(linkFont());
    const int shadow = m_shadow ? kShadowOffset : 0;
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
    // The shadow is the letters only: a second underline would blur the link.
    if (m_shadow) {
        painter.setFont(font());
        painter.setPen(*m_shadow);
        painter.drawText(area.translated(kShadowOffset, kShadowOffset), flags, text());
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

void LinkButton::open() {
    if (!QDesktopServices::openUrl(m_url))
        Q_EMIT openFailed(m_url);
}

QColor colorFromBgr(qint32 bgr) {
    const quint32 value = static_cast<quint32>(bgr);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
