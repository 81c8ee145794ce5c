// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for start-up: a plain Qt window holding one list of the
// installed families as Qt reports them, quitting once painted.
#include "benchsupport.h"

#include <QApplication>
#include <QFontDatabase>
#include <QListWidget>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QListWidget list;
    list.setUniformItemSizes(true);
    list.addItems(QFontDatabase::families());
    QuitOnFirstPaint quitter;
    list.viewport()->installEventFilter(&quitter);
    list.resize(611, 426);
    list.show();
    return QApplication::exec();
}
