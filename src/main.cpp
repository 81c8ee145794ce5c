#include "app/SystemFonts.h"
#include "app/TerminationSignals.h"
#include "app/TypeloomApp.h"
#include "app/frmTypeloom.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {
// Without a display Qt would abort with a long platform-plugin message.
bool hasDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// Logout, shutdown and kill close the window just as its close box does, so
// the favourites and the sizes are saved. The window runs that path only on
// its first close, so a second request on the way out is harmless. Exiting
// afterwards ends any dialog's event loop that would keep the program alive.
void closeWhenSessionEnds(TerminationSignals &termination, frmTypeloom &form) {
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &form, [&form] {
        form.close();
        QCoreApplication::exit(EXIT_SUCCESS);
    });
    if (!termination.listen())
        qWarning().noquote() << termination.errorString();
}
} // namespace

int main(int argc, char **argv) {
    if (!hasDisplay()) {
        std::fputs("Typeloom needs a graphical session: start it from a desktop, or without "
                   "one through xvfb-run.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    // Before QApplication: Qt is given only the faces the window draws.
    SystemFonts fonts;
    fonts.installWindowFaces();
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvane Software"));
    QApplication::setApplicationName(QStringLiteral("Typeloom"));
    fonts.addDesktopFont();

    TypeloomApp typeloom(Services::system(fonts));
    typeloom.load();
    // Caught only once start-up is done: before that there is nothing to
    // save, and the default action ends the start-up at once. A request that
    // comes before the window is shown waits for the event loop.
    TerminationSignals termination;
    closeWhenSessionEnds(termination, typeloom.form());
    typeloom.form().show();
    return QApplication::exec();
}
