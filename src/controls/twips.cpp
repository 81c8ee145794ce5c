// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/twips.h"

#include <QWidget>
#include <cmath>

namespace Typeloom {

namespace twips {

int toPixels(float twips) {
    return static_cast<int>(std::lround(twips / kPerPixel));
}

float fromPixels(int pixels) {
    return static_cast<float>(pixels) * kPerPixel;
}

void place(QWidget *widget, float left, float top, float width, float height) {
    widget->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

void setLeft(QWidget *widget, float left) {
    widget->move(toPixels(left), widget->y());
}
void setTop(QWidget *widget, float top) {
    widget->move(widget->x(), toPixels(top));
}
void setWidth(QWidget *widget, float width) {
    widget->resize(toPixels(width), widget->height());
}
void setHeight(QWidget *widget, float height) {
    widget->resize(widget->width(), toPixels(height));
}

float left(const QWidget *widget) {
    return fromPixels(widget->x());
}
float top(const QWidget *widget) {
    return fromPixels(widget->y());
}
float width(const QWidget *widget) {
    return fromPixels(widget->width());
}
float height(const QWidget *widget) {
    return fromPixels(widget->height());
}

} // namespace twips

} // namespace Typeloom
