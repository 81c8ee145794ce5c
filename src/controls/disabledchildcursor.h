// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

namespace Typeloom {

// Qt shows the cursor of the nearest enabled ancestor over a disabled widget.
// A container watched by this object shows, over a disabled child that has a
// cursor of its own, that child's cursor instead, so a control keeps its
// cursor whether or not it is available.
class DisabledChildCursor : public QObject {
    Q_OBJECT
public:
    explicit DisabledChildCursor(QWidget *container);

    // Children whose pointer moves must reach the container while disabled.
    void watchChild(QWidget *child);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCursorAt(const QPoint &pos);

    QWidget *m_container;
};

} // namespace Typeloom
