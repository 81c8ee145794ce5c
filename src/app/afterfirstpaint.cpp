// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/afterfirstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace Typeloom {

AfterFirstPaint::AfterFirstPaint(QWidget &window, QObject *parent)
    : QObject(parent)
    , m_window(window) {
    // Any of the window's controls may paint first; the application sees
    // them all, and only until then.
    QCoreApplication::instance()->installEventFilter(this);
}

AfterFirstPaint::~AfterFirstPaint() {
    if (!m_painted)
        QCoreApplication::instance()->removeEventFilter(this);
}

void AfterFirstPaint::add(std::function<void()> work) {
    m_waiting.push_back(std::move(work));
    if (m_painted)
        QTimer::singleShot(0, this, &AfterFirstPaint::runWaiting);
}

bool AfterFirstPaint::eventFilter(QObject *watched, QEvent *event) {
    if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == &m_window) {
        m_painted = true;
        QCoreApplication::instance()->removeEventFilter(this);
        // Once this paint, and the rest of the window's, is done.
        QTimer::singleShot(0, this, &AfterFirstPaint::runWaiting);
    }
    return QObject::eventFilter(watched, event);
}

void AfterFirstPaint::runWaiting() {
    std::vector<std::function<void()>> work;
    work.swap(m_waiting);
    for (const std::function<void()> &step : work)
        step();
}

} // namespace Typeloom
