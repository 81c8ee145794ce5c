// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/disabledchildcursor.h"

#include <QMouseEvent>
#include <QWidget>

namespace Typeloom {

DisabledChildCursor::DisabledChildCursor(QWidget *container)
    : QObject(container)
    , m_container(container) {
    m_container->setMouseTracking(true);
    m_container->installEventFilter(this);
}

void DisabledChildCursor::watchChild(QWidget *child) {
    // A disabled widget passes pointer moves on to its parent, but only moves it
    // tracks at all.
    child->setMouseTracking(true);
}

bool DisabledChildCursor::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_container) {
        if (event->type() == QEvent::MouseMove)
            showCursorAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        else if (event->type() == QEvent::Leave)
            m_container->unsetCursor();
    }
    return QObject::eventFilter(watched, event);
}

void DisabledChildCursor::showCursorAt(const QPoint &pos) {
    const QWidget *child = m_container->childAt(pos);
    if (child && !child->isEnabled() && child->testAttribute(Qt::WA_SetCursor))
        m_container->setCursor(child->cursor());
    else
        m_container->unsetCursor();
}

} // namespace Typeloom
