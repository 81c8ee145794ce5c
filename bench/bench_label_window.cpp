// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Beside the floor: the same empty window with one word on it, quitting once
// painted. Its cost over the floor is what drawing any text at all costs (the
// system's fonts, FreeType and HarfBuzz), which no window with a caption can
// do without.
#include "benchsupport.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    auto *list = new QListWidget(&window);
    window.setCentralWidget(list);
    auto *label = new QLabel(QStringLiteral("Typeloom"), list);
    label->move(8, 8);
    QuitOnFirstPaint quitter;
    list->viewport()->installEventFilter(&quitter);
    window.resize(611, 426);
    window.show();
    return QApplication::exec();
}
