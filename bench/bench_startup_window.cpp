// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the program's real start-up and quits as soon as the window has been
// painted, so that timing the whole process gives the time to a shown window.
// Run under a real X server (xvfb-run) for a figure that includes mapping.
#include "app/systemfonts.h"
#include "app/typeloomapp.h"
#include "core/globals.h"
#include "core/translations.h"
#include "window/frmtypeloom.h"

#include "benchsupport.h"

#include <QApplication>

using namespace Typeloom;

int main(int argc, char **argv) {
    // As the program starts: the catalogue of the locale's language first.
    Translations translations;
    SystemFonts fonts(SystemFonts::fontTableFile());
    fonts.installWindowFaces(translations.windowFaces());
    QApplication application(argc, argv);
    translations.install();
    globals::sLanguage = translations.language();
    const std::unique_ptr<TypeloomApp> typeloom = TypeloomApp::startOnSystemServices(fonts);
    QuitOnFirstPaint quitter;
    typeloom->form().fntLst->viewport()->installEventFilter(&quitter);
    typeloom->form().show();
    return QApplication::exec();
}
