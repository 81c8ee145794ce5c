// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/control.h"

#include <QFrame>

namespace Typeloom {

// A frame groups controls; with a border it draws a box. Its caption is kept
// but not drawn: the window's frames carry no visible title.
class Frame : public WidgetControl<QFrame> {
    Q_OBJECT
public:
    Frame(const QString &name, int index, bool border, QWidget *parent = nullptr);

    QString kindName() const override { return QStringLiteral("Frame"); }
    std::optional<QString> caption() const override { return m_caption; }
    bool setCaption(const QString &caption) override;

private:
    QString m_caption;
};

// A borderless panel that only holds other controls.
class PictureBox : public WidgetControl<QWidget> {
    Q_OBJECT
public:
    explicit PictureBox(const QString &name, QWidget *parent = nullptr);

    QString kindName() const override { return QStringLiteral("PictureBox"); }
};

} // namespace Typeloom
