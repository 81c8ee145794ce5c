// Runs the program's real start-up and quits as soon as the window has been
// painted, so that timing the whole process gives the time to a shown window.
// Run under a real X server (xvfb-run) for a figure that includes mapping.
#include "app/TypeloomApp.h"
#include "app/frmTypeloom.h"

#include <QApplication>
#include <QTimer>

namespace {
// Quits the application once the window has been exposed and painted.
class QuitOnFirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvane Software"));
    QApplication::setApplicationName(QStringLiteral("Typeloom"));
    TypeloomApp typeloom(Services::system());
    typeloom.load();
    QuitOnFirstPaint quitter;
    typeloom.form().fntLst->viewport()->installEventFilter(&quitter);
    typeloom.form().show();
    return QApplication::exec();
}
