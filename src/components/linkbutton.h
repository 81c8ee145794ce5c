#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QUrl>

#include <optional>

// A link that opens its address in the desktop's handler (the browser, the
// mail program) when clicked or pressed with Space. It draws its text
// underlined in its own colour, optionally over a shadow one pixel down and
// to the right, with its icon, if any, in front.
class LinkButton : public QAbstractButton {
    Q_OBJECT
public:
    LinkButton(const QString &text, const QUrl &url, QWidget *parent = nullptr);

    QUrl url() const { return m_url; }
    void setTextColor(const QColor &color);
    void setShadowColor(const QColor &color);
    QColor textColor() const;
    std::optional<QColor> shadowColor() const { return m_shadow; }

    QSize sizeHint() const override;

Q_SIGNALS:
    // No program of the desktop took the address.
    void openFailed(const QUrl &url);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont linkFont() const;
    void open();

    QUrl m_url;
    std::optional<QColor> m_color;
    std::optional<QColor> m_shadow;
};

// A colour given in the 0x00BBGGRR form: red in the low byte.
QColor colorFromBgr(qint32 bgr);
