// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace Typeloom {

// Runs work once the window has been painted for the first time, so that
// nothing the first paint does not need stands between the start and the
// window on screen. Work added after that runs at the next pass of the event
// loop; work still waiting when the window goes away is dropped.
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(QWidget &window, QObject *parent = nullptr);
    ~AfterFirstPaint() override;

    void add(std::function<void()> work);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runWaiting();

    QWidget &m_window;
    std::vector<std::function<void()>> m_waiting;
    bool m_painted = false;
};

} // namespace Typeloom
