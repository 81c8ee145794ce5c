// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/containers.h"

namespace Typeloom {

Frame::Frame(const QString &name, int index, bool border, QWidget *parent)
    : WidgetControl(name, index, parent) {
    // A panel hides what lies beneath it, such as a large preview behind the
    // detail panel.
    setAutoFillBackground(true);
    setFrameShape(border ? QFrame::Box : QFrame::NoFrame);
    setFrameShadow(border ? QFrame::Sunken : QFrame::Plain);
}

bool Frame::setCaption(const QString &caption) {
    m_caption = caption;
    return true;
}

PictureBox::PictureBox(const QString &name, QWidget *parent)
    : WidgetControl(name, -1, parent) {
    setAutoFillBackground(true);
}

} // namespace Typeloom
