// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QUrl>

#include <optional>

class QPainter;

namespace Typeloom {

// A link that opens its address in the desktop's handler (the browser, the
// mail program) when clicked or pressed with Space. It draws its text
// underlined in its own colour, optionally over a soft shadow a little down
// and to the right, as a text shadow falls, with its icon, if any, in front.
// On a dark palette its own colours would not read: it takes the palette's
// link colour, made light enough to stand out from the background, and the
// palette's shadow colour.
class LinkButton : public QAbstractButton {
    Q_OBJECT
public:
    LinkButton(const QString &text, const QUrl &url, QWidget *parent = nullptr);

    QUrl url() const { return m_url; }
    void setTextColor(const QColor &color);
    void setShadowColor(const QColor &color);
    // The colours it draws with in its palette.
    QColor textColor() const;
    std::optional<QColor> shadowColor() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    // No program of the desktop took the address.
    void openFailed(const QUrl &url);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont linkFont() const;
    bool onDarkPalette() const;
    void paintShadow(QPainter &painter, const QRect &area, int flags) const;
    void open();

    QUrl m_url;
    std::optional<QColor> m_color;
    std::optional<QColor> m_shadow;
};

// A colour given in the 0x00BBGGRR form: red in the low byte.
QColor colorFromBgr(qint32 bgr);

// The contrast ratio of two colours as the accessibility guidelines reckon
// it, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

// `color` made lighter, its hue kept, until it has at least `ratio` of
// contrast against the dark `background`; white when nothing lighter does.
QColor lightenedForContrast(const QColor &color, const QColor &background, double ratio);

} // namespace Typeloom
