// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

namespace Typeloom {

// The program's icon: a spool-blue tile carrying a serif "T" over a thread.
// It is drawn rather than loaded, so the window has it without an image
// plug-in or a file on disk; the icons installed for the desktop's icon theme
// are made from the same drawing.

// The icon of the desktop's icon theme when one is installed under the
// program's application id, else the drawing.
QIcon programIcon();

// The drawing on a transparent square of size x size pixels.
QImage programIconImage(int size);

// The drawing as a scalable SVG document.
QByteArray programIconSvg();

} // namespace Typeloom
