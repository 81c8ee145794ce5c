// The yardstick for start-up: a plain Qt window holding one list of the
// installed families as Qt reports them, quitting once painted.
#include <QApplication>
#include <QFontDatabase>
#include <QListWidget>
#include <QTimer>

namespace {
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
    QListWidget list;
    list.setUniformItemSizes(true);
    list.addItems(QFontDatabase::families());
    QuitOnFirstPaint quitter;
    list.viewport()->installEventFilter(&quitter);
    list.resize(611, 426);
    list.show();
    return QApplication::exec();
}
