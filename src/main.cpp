// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/lifecycle.h"
#include "app/systemfonts.h"
#include "app/terminationsignals.h"
#include "app/typeloomapp.h"
#include "core/commandline.h"
#include "core/globals.h"
#include "core/translations.h"
#include "window/frmtypeloom.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <xcb/xcb.h>

using namespace Typeloom;

namespace {

bool xDisplayOpens(const QByteArray &display) {
    xcb_connection_t *connection =
        xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
}

constexpr auto kStartupContext = "Startup";

// Why no window can be shown, when that is so, in the user's language. Without
// a display Qt would abort with a long platform-plugin message that suggests
// reinstalling. The window system and the X display that the command line
// names for Qt take the place of its environment variables, as they do for Qt.
std::optional<QString> missingDisplay(const CommandLine &commandLine,
                                      const Translations &translations) {
    const QByteArray platform = commandLine.platformArgument().isEmpty()
                                    ? qgetenv("QT_QPA_PLATFORM")
                                    : commandLine.platformArgument().toLocal8Bit();
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return std::nullopt;
    const bool displayArgument = !commandLine.displayArgument().isEmpty();
    const QByteArray display =
        displayArgument ? commandLine.displayArgument().toLocal8Bit() : qgetenv("DISPLAY");
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (display.isEmpty() && !wayland)
        return translations.translated(
            kStartupContext,
            QT_TRANSLATE_NOOP("Startup", "Typeloom needs a graphical session: start it from a "
                                         "desktop, or without one through xvfb-run."));
    const bool onX = platform.startsWith("xcb") || (platform.isEmpty() && !wayland);
    if (onX && !xDisplayOpens(display))
        return translations
            .translated(kStartupContext,
                        QT_TRANSLATE_NOOP("Startup",
                                          "Typeloom: no display could be opened (%1 is \"%2\")."))
            .arg(displayArgument ? QStringLiteral("-display") : QStringLiteral("DISPLAY"),
                 QString::fromLocal8Bit(display));
    return std::nullopt;
}

// Logout, shutdown and kill close the window just as its close box does, so
// the favourites and the sizes are saved, but a save that fails is told on the
// standard error only: no box may hold up the end of the session. The window
// runs that path only on its first close, so a second request on the way out
// is harmless. Exiting afterwards ends any dialog's event loop that would keep
// the program alive.
void closeWhenSessionEnds(TerminationSignals &termination, Lifecycle &lifecycle) {
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &lifecycle,
                     [&lifecycle] {
                         lifecycle.endSession();
                         QCoreApplication::exit(EXIT_SUCCESS);
                     });
    if (!termination.listen())
        qWarning().noquote() << termination.errorString();
}
} // namespace

int main(int argc, char **argv) {
    // Before anything is said: the help, too, is in the user's language.
    Translations translations;
    CommandLine commandLine;
    commandLine.answerHelpOrVersion(argc, argv, translations);
    if (const std::optional<QString> missing = missingDisplay(commandLine, translations)) {
        std::fprintf(stderr, "%s\n", qPrintable(*missing));
        return EXIT_FAILURE;
    }
    // Before QApplication: Qt is given only the faces the window draws.
    SystemFonts fonts(SystemFonts::fontTableFile());
    fonts.installWindowFaces(translations.windowFaces());
    QApplication application(argc, argv);
    translations.install();
    globals::sLanguage = translations.language();
    if (!commandLine.acceptRemaining(QApplication::arguments()))
        return EXIT_FAILURE;
    const std::unique_ptr<TypeloomApp> typeloom = TypeloomApp::startOnSystemServices(fonts);
    // Closed during start-up, by the updater for one: the shutdown has run and
    // there is no window to show.
    int status = EXIT_SUCCESS;
    if (!typeloom->form().isUnloaded()) {
        // Caught only once start-up is done: before that there is nothing to
        // save, and the default action ends the start-up at once. A request
        // that comes before the window is shown waits for the event loop.
        TerminationSignals termination;
        closeWhenSessionEnds(termination, typeloom->lifecycle());
        typeloom->form().show();
        // Opened once the window is up, so that what they ask comes over it.
        const QStringList files = commandLine.fontFiles();
        if (!files.isEmpty())
            QMetaObject::invokeMethod(
                &typeloom->form(), [&typeloom, files] { typeloom->openFontFiles(files); },
                Qt::QueuedConnection);
        status = QApplication::exec();
    }
    // A save that failed on the way out must not pass for a clean exit.
    const QStringList failures = typeloom->lifecycle().saveFailures();
    for (const QString &failure : failures)
        std::fprintf(stderr, "Typeloom: %s\n", qUtf8Printable(failure));
    return failures.isEmpty() ? status : EXIT_FAILURE;
}
