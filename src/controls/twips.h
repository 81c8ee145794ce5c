// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QWidget;

namespace Typeloom {

// Window geometry is kept in twips; Qt works in logical pixels.
namespace twips {
inline constexpr float kPerPixel = 15.0f;

int toPixels(float twips);
float fromPixels(int pixels);

// Places a widget by twips relative to its parent's client area.
void place(QWidget *widget, float left, float top, float width, float height);
void setLeft(QWidget *widget, float left);
void setTop(QWidget *widget, float top);
void setWidth(QWidget *widget, float width);
void setHeight(QWidget *widget, float height);

float left(const QWidget *widget);
float top(const QWidget *widget);
float width(const QWidget *widget);
float height(const QWidget *widget);
} // namespace twips

} // namespace Typeloom
