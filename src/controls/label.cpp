// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/label.h"

#include <QMouseEvent>

namespace Typeloom {

namespace {
// Access-key marks are not shown: "&&" stands for one "&", a single "&" is dropped.
QString withoutAccessMarks(const QString &text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        else if (text[i] == QLatin1Char('&'))
            continue;
        shown += text[i];
    }
    return shown;
}
} // namespace

Label::Label(const QString &name, int index, QWidget *parent)
    : WidgetControl(name, index, parent) {
    setTextFormat(Qt::PlainText);
}

bool Label::setCaption(const QString &caption) {
    m_caption = caption;
    showCaption();
    Q_EMIT changeRaised();
    return true;
}

void Label::setUseMnemonic(bool on) {
    m_useMnemonic = on;
    showCaption();
}

void Label::setAutoSize(bool on) {
    m_autoSize = on;
    showCaption();
}

void Label::setBackColorRole(QPalette::ColorRole role) {
    setBackgroundRole(role);
    setAutoFillBackground(true);
}

QColor Label::backColor() const {
    return palette().color(backgroundRole());
}

void Label::mouseReleaseEvent(QMouseEvent *event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->pos()))
        Q_EMIT clickRaised();
}

void Label::showCaption() {
    setText(m_useMnemonic ? withoutAccessMarks(m_caption) : m_caption);
    if (m_autoSize)
        adjustSize();
}

} // namespace Typeloom
