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
} // namespace

int main(int argc, char **argv) {
    if (!hasDisplay()) {
        std::fputs("Typeloom needs a graphical session: start it from a desktop, or without "
                   "one through xvfb-run.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvane Software"));
    QApplication::setApplicationName(QStringLiteral("Typeloom"));

    TypeloomApp typeloom(Services::system());
    typeloom.load();
    typeloom.form().show();
    return QApplication::exec();
}
