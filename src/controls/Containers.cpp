#include "controls/Containers.h"

Frame::Frame(const QString &name, int index, bool border, QWidget *parent)
    : QFrame(parent) {
    initControl(name, index);
    setObjectName(objectNameFor());
    setFrameShape(border ? QFrame::Box : QFrame::NoFrame);
    setFrameShadow(border ? QFrame::Sunken : QFrame::Plain);
}

bool Frame::setCaption(const QString &caption) {
    m_caption = caption;
    return true;
}

bool Frame::setToolTipText(const QString &text) {
    setToolTip(text);
    return true;
}

PictureBox::PictureBox(const QString &name, QWidget *parent)
    : QWidget(parent) {
    initControl(name, -1);
    setObjectName(objectNameFor());
}

bool PictureBox::setToolTipText(const QString &text) {
    setToolTip(text);
    return true;
}
