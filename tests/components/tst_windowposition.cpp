#include "components/clswindowposition.h"
#include "components/componentfactory.h"
#include "storage/TestFiles.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

// Runs KeepPosition the way start-up and unload call it.
void keepPosition(QWidget &window, bool restore, const QString &settingsFile) {
    const auto keeper = ComponentFactory::instance().create<clsWindowPosition>();
    QVERIFY(keeper);
    keeper->FirstSize = 500;
    keeper->SecondSize = 619;
    keeper->InIDE = false;
    keeper->KeepPosition(window, restore, 1, 1, 1, 1, QStringLiteral("Typeloom"), settingsFile, 1,
                         1, 1, 1);
}

} // namespace

class TestWindowPosition : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void saveThenRestore();
    void savingTouchesOnlyItsOwnSection();
    void restore_data();
    void restore();

private:
    QString settingsFile() const { return m_dir->filePath(QStringLiteral("Settings.ini")); }
    QPoint startPlace() const { return m_screen.topLeft() + QPoint(100, 100); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QRect m_screen;
};

void TestWindowPosition::initTestCase() {
    QVERIFY(QGuiApplication::primaryScreen());
    m_screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(m_screen.width() >= 640 && m_screen.height() >= 480);
}

void TestWindowPosition::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestWindowPosition::saveThenRestore() {
    const QPoint place = m_screen.topLeft() + QPoint(37, 41);
    const QSize size(619, 473);
    {
        QWidget window;
        window.resize(size);
        window.move(place);
        keepPosition(window, false, settingsFile());
    }
    QWidget window;
    window.resize(300, 200);
    window.move(m_screen.topLeft());
    keepPosition(window, true, settingsFile());
    QCOMPARE(window.pos(), place);
    QCOMPARE(window.size(), size);
    QVERIFY(!window.isMaximized());
}

void TestWindowPosition::savingTouchesOnlyItsOwnSection() {
    const QByteArray settings("[Settings]\r\nvscVS=14\r\nhscF=8\r\n");
    const QByteArray printer("[Printer]\r\nName=Office\r\n");
    const QByteArray oldPosition("[Window Position]\r\nLeft=1\r\nTop=2\r\nWidth=3\r\nHeight=4\r\n"
                                 "Maximized=0\r\n");
    QVERIFY(testFiles::writeBytes(settingsFile(), settings + oldPosition + printer));

    QWidget window;
    window.resize(640, 480);
    window.move(m_screen.topLeft() + QPoint(5, 6));
    keepPosition(window, false, settingsFile());

    const QPoint place = window.pos();
    const QByteArray newPosition = "[Window Position]\r\nLeft=" + QByteArray::number(place.x()) +
                                   "\r\nTop=" + QByteArray::number(place.y()) +
                                   "\r\nWidth=640\r\nHeight=480\r\nMaximized=0\r\n";
    QCOMPARE(testFiles::readBytes(settingsFile()), settings + newPosition + printer);
}

void TestWindowPosition::restore_data() {
    QTest::addColumn<QByteArray>("section"); // the lines after [Window Position]
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QSize>("size");

    const auto saved = [](const QRect &r) {
        return "Left=" + QByteArray::number(r.x()) + "\r\nTop=" + QByteArray::number(r.y()) +
               "\r\nWidth=" + QByteArray::number(r.width()) +
               "\r\nHeight=" + QByteArray::number(r.height()) + "\r\n";
    };
    const QPoint origin = m_screen.topLeft();
    const QPoint start = startPlace();
    const QSize startSize(320, 240);
    const QSize size(400, 300);

    QTest::newRow("no saved data") << QByteArray() << start << startSize;
    QTest::newRow("incomplete") << QByteArray("Left=10\r\nTop=10\r\nWidth=400\r\n") << start
                                << startSize;
    QTest::newRow("not numbers") << QByteArray("Left=a\r\nTop=10\r\nWidth=400\r\nHeight=300\r\n")
                                 << start << startSize;
    QTest::newRow("zero size") << saved(QRect(origin, QSize(0, 300))) << start << startSize;

    const QRect onScreen(origin + QPoint(10, 20), size);
    QTest::newRow("on screen") << saved(onScreen) << onScreen.topLeft() << size;
    const QRect leftEdge(origin + QPoint(-300, 20), size);
    QTest::newRow("partly off the left edge") << saved(leftEdge) << leftEdge.topLeft() << size;
    // Off-screen places are not restored; the size still is.
    QTest::newRow("far off screen") << saved(QRect(50000, 50000, 400, 300)) << start << size;
    QTest::newRow("title bar above the screen")
        << saved(QRect(origin + QPoint(10, -250), size)) << start << size;
    QTest::newRow("only a sliver at the right edge")
        << saved(QRect(QPoint(m_screen.right() - 10, origin.y() + 20), size)) << start << size;
}

void TestWindowPosition::restore() {
    QFETCH(QByteArray, section);
    QFETCH(QPoint, place);
    QFETCH(QSize, size);

    if (!section.isEmpty())
        QVERIFY(testFiles::writeBytes(settingsFile(), "[Window Position]\r\n" + section));
    QWidget window;
    window.resize(320, 240);
    window.move(startPlace());
    keepPosition(window, true, settingsFile());
    QCOMPARE(window.pos(), place);
    QCOMPARE(window.size(), size);
}

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestWindowPosition test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowposition.moc"
