// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up: the least any Qt program with a window does, a
// QApplication and a QMainWindow holding an empty list, quitting once painted.
#include "benchsupport.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    auto *list = new QListWidget(&window);
    window.setCentralWidget(list);
    QuitOnFirstPaint quitter;
    list->viewport()->installEventFilter(&quitter);
    window.resize(611, 426);
    window.show();
    return QApplication::exec();
}
