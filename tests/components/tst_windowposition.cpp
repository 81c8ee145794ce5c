// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/clswindowposition.h"
#include "components/componentfactory.h"
#include "storage/testfiles.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace Typeloom;

namespace {

// Runs KeepPosition the way start-up and unload call it.
void keepPosition(clsWindowPosition &keeper, QWidget &window, bool restore,
                  const QString &settingsFile) {
    keeper.FirstSize = 500;
    keeper.SecondSize = 619;
    keeper.InIDE = false;
    keeper.KeepPosition(window, restore, 1, 1, 1, 1, QStringLiteral("Typeloom"), settingsFile, 1, 1,
                        1, 1);
}

// The same with a keeper of its own, as when the call is the only one.
void keepPosition(QWidget &window, bool restore, const QString &settingsFile) {
    const auto keeper = ComponentFactory::instance().create<clsWindowPosition>();
    QVERIFY(keeper);
    keepPosition(*keeper, window, restore, settingsFile);
}

// The keeper's section of the settings file, as it writes it; without a
// Maximized line when `maximized` is -1.
QByteArray positionSection(const QRect &place, int maximized = -1) {
    QByteArray section = "[Window Position]\r\nLeft=" + QByteArray::number(place.x()) +
                         "\r\nTop=" + QByteArray::number(place.y()) +
                         "\r\nWidth=" + QByteArray::number(place.width()) +
                         "\r\nHeight=" + QByteArray::number(place.height()) + "\r\n";
    if (maximized >= 0)
        section += "Maximized=" + QByteArray::number(maximized) + "\r\n";
    return section;
}

// A keeper on a windowing system that keeps window places to itself, as
// Wayland does: the place a window reports there is made up.
class PlacelessKeeper : public clsWindowPosition {
protected:
    bool windowPlacesAreKnown() const override { return false; }
};

} // namespace

class TestWindowPosition : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void saveThenRestore();
    void savingTouchesOnlyItsOwnSection();
    void restore_data();
    void restore();
    void restoreKeepsMinimumSize();
    void shownFrameFitsTheScreen();
    void placeSurvivesARun_data();
    void placeSurvivesARun();
    void placeLeftAsFoundKeepsAnotherCopysPlace();
    void failedSaveSaysWhy();
    void placelessRunKeepsTheSavedPlace_data();
    void placelessRunKeepsTheSavedPlace();

private:
    QString settingsFile() const { return m_dir->filePath(QStringLiteral("Settings.ini")); }
    QPoint startPlace() const { return m_screen.topLeft() + QPoint(100, 100); }
    // A keeper for the run, as the program holds one from start-up to unload,
    // once it has restored `window` from the settings file and the window is
    // shown; nothing when either fails.
    std::unique_ptr<clsWindowPosition> showRestored(QWidget &window) const {
        auto keeper = ComponentFactory::instance().create<clsWindowPosition>();
        if (!keeper)
            return nullptr;
        keepPosition(*keeper, window, true, settingsFile());
        window.show();
        return QTest::qWaitForWindowExposed(&window) ? std::move(keeper) : nullptr;
    }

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

    const QByteArray newPosition = positionSection({window.pos(), QSize(640, 480)}, 0);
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
    // A size saved without a place, or with one that is not a number, comes
    // back alone.
    QTest::newRow("place not a number")
        << QByteArray("Left=a\r\nTop=10\r\nWidth=400\r\nHeight=300\r\n") << start << size;
    QTest::newRow("size without a place")
        << QByteArray("Width=400\r\nHeight=300\r\n") << start << size;
    QTest::newRow("size not a number")
        << QByteArray("Left=10\r\nTop=10\r\nWidth=a\r\nHeight=300\r\n") << start << startSize;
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

    // A size the screen cannot show comes back as large as the screen allows,
    // and then only the screen's edge keeps all of it on the screen.
    const QSize room = m_screen.size();
    const QPoint inside = origin + QPoint(30, 40);
    QTest::newRow("huge size") << saved(QRect(inside, QSize(100000, 100000))) << origin << room;
    QTest::newRow("larger than the screen")
        << saved(QRect(inside, room + QSize(200, 100))) << origin << room;
    QTest::newRow("wider than the screen")
        << saved(QRect(inside, QSize(room.width() + 1, 300))) << QPoint(origin.x(), inside.y())
        << QSize(room.width(), 300);
    QTest::newRow("as large as the screen") << saved(QRect(origin, room)) << origin << room;
    QTest::newRow("as large as the screen, off its origin")
        << saved(QRect(inside, room)) << origin << room;
    QTest::newRow("huge size far off screen")
        << saved(QRect(50000, 50000, 100000, 100000)) << origin << room;

    // Hand-edited extremes are bounded as they are read.
    QTest::newRow("size near the integer limits")
        << QByteArray("Left=30\r\nTop=40\r\nWidth=2147483647\r\nHeight=2147483647\r\n") << origin
        << room;
    QTest::newRow("place near the integer limits")
        << QByteArray("Left=2147483647\r\nTop=-2147483648\r\nWidth=400\r\nHeight=300\r\n") << start
        << size;
    // Hand-edited numbers read as the settings' other numbers do.
    const QPoint edited = origin + QPoint(20, 30);
    QTest::newRow("hexadecimal, quoted and fractional")
        << "Left=&H" + QByteArray::number(edited.x(), 16) + "\r\nTop=\"" +
               QByteArray::number(edited.y()) + "\"\r\nWidth=399.6\r\nHeight=300\r\n"
        << edited << size;
    QTest::newRow("place beyond the integer range")
        << QByteArray("Left=-99999999999\r\nTop=40\r\nWidth=400\r\nHeight=300\r\n") << start
        << size;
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

void TestWindowPosition::restoreKeepsMinimumSize() {
    const QSize minimum(m_screen.width() + 40, 200);
    QVERIFY(testFiles::writeBytes(settingsFile(), positionSection({0, 0, 100000, 100000})));
    QWidget window;
    window.setMinimumSize(minimum);
    keepPosition(window, true, settingsFile());
    QCOMPARE(window.size(), QSize(minimum.width(), m_screen.height()));
}

// The frame is only known once the window is on screen; it must fit as well.
void TestWindowPosition::shownFrameFitsTheScreen() {
    QVERIFY(testFiles::writeBytes(
        settingsFile(),
        positionSection({m_screen.topLeft() + QPoint(40, 30), QSize(100000, 100000)})));
    QWidget window;
    const auto keeper = showRestored(window);
    QVERIFY(keeper);
    if (window.frameGeometry().size() == window.size())
        QSKIP("This platform draws no frame around windows");
    QTRY_COMPARE(window.frameGeometry(), m_screen);
}

// A run restores the window, shows it, perhaps maximises it, and saves at the
// end; the next run must find the same normal place and size. The window
// gets a frame once shown, so a frame mixed into the place shows up here.
void TestWindowPosition::placeSurvivesARun_data() {
    QTest::addColumn<bool>("savedMaximized");
    QTest::addColumn<bool>("maximizeWhileRunning");

    QTest::newRow("normal") << false << false;
    QTest::newRow("maximised all along") << true << true;
    QTest::newRow("maximised while running") << false << true;
}

void TestWindowPosition::placeSurvivesARun() {
    QFETCH(bool, savedMaximized);
    QFETCH(bool, maximizeWhileRunning);

    const QRect place(m_screen.topLeft() + QPoint(50, 60), QSize(400, 300));
    const auto file = [&place](bool maximized) { return positionSection(place, maximized); };
    QVERIFY(testFiles::writeBytes(settingsFile(), file(savedMaximized)));

    QWidget window;
    const auto keeper = showRestored(window);
    QVERIFY(keeper);
    if (maximizeWhileRunning)
        window.showMaximized();
    QTRY_COMPARE(window.isMaximized(), maximizeWhileRunning);
    keepPosition(*keeper, window, false, settingsFile());

    QCOMPARE(testFiles::readBytes(settingsFile()), file(maximizeWhileRunning));
}

// A run that leaves the window where it found it keeps the place another
// copy saved meanwhile; once the window moves, this run's place wins.
void TestWindowPosition::placeLeftAsFoundKeepsAnotherCopysPlace() {
    const QRect place(m_screen.topLeft() + QPoint(50, 60), QSize(400, 300));
    QVERIFY(testFiles::writeBytes(settingsFile(), positionSection(place, 0)));
    QWidget window;
    const auto keeper = showRestored(window);
    QVERIFY(keeper);

    const QByteArray another = positionSection(place.translated(70, 80), 1);
    QVERIFY(testFiles::writeBytes(settingsFile(), another));
    keepPosition(*keeper, window, false, settingsFile());
    QCOMPARE(testFiles::readBytes(settingsFile()), another);

    window.move(place.topLeft() + QPoint(5, 5));
    keepPosition(*keeper, window, false, settingsFile());
    QCOMPARE(testFiles::readBytes(settingsFile()), positionSection(place.translated(5, 5), 0));
    QCOMPARE(keeper->saveError(), QString());
}

// A save that cannot write says why, and the next good one clears it.
void TestWindowPosition::failedSaveSaysWhy() {
    const QString blocker = m_dir->filePath(QStringLiteral("file"));
    QVERIFY(testFiles::writeBytes(blocker, "not a folder"));
    const auto keeper = ComponentFactory::instance().create<clsWindowPosition>();
    QVERIFY(keeper);
    QWidget window;
    window.resize(400, 300);
    keepPosition(*keeper, window, false, blocker + QStringLiteral("/Settings.ini"));
    QVERIFY(!keeper->saveError().isEmpty());
    QCOMPARE(testFiles::readBytes(blocker), QByteArray("not a folder"));

    keepPosition(*keeper, window, false, settingsFile());
    QCOMPARE(keeper->saveError(), QString());
    QVERIFY(testFiles::readBytes(settingsFile()).startsWith("[Window Position]"));
}

void TestWindowPosition::placelessRunKeepsTheSavedPlace_data() {
    QTest::addColumn<bool>("placeSaved");
    QTest::addColumn<QSize>("resizeTo"); // empty: left at the restored size
    QTest::addColumn<bool>("maximize");

    QTest::newRow("left as restored") << true << QSize() << false;
    QTest::newRow("resized") << true << QSize(500, 350) << false;
    QTest::newRow("maximised") << true << QSize() << true;
    QTest::newRow("no place saved, resized") << false << QSize(500, 350) << false;
}

// A place saved where places are known (under X) survives a run where they
// are not (under Wayland): that run restores and saves the size and the
// maximised state, and leaves the place to the compositor and to the file.
void TestWindowPosition::placelessRunKeepsTheSavedPlace() {
    QFETCH(bool, placeSaved);
    QFETCH(QSize, resizeTo);
    QFETCH(bool, maximize);

    const QRect saved(m_screen.topLeft() + QPoint(50, 60), QSize(400, 300));
    const QByteArray sizeLines = "Width=" + QByteArray::number(saved.width()) +
                                 "\r\nHeight=" + QByteArray::number(saved.height()) + "\r\n";
    const QByteArray file =
        placeSaved ? positionSection(saved, 0) : "[Window Position]\r\n" + sizeLines;
    QVERIFY(testFiles::writeBytes(settingsFile(), file));

    QWidget window;
    window.resize(320, 240);
    window.move(m_screen.topLeft());
    PlacelessKeeper keeper;
    keepPosition(keeper, window, true, settingsFile());
    QCOMPARE(window.size(), saved.size());
    QCOMPARE(window.pos(), m_screen.topLeft());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // What such a system reports of a shown window is no place of the user's.
    window.move(m_screen.topLeft() + QPoint(3, 7));
    if (resizeTo.isValid())
        window.resize(resizeTo);
    if (maximize)
        window.showMaximized();
    QTRY_COMPARE(window.isMaximized(), maximize);
    keepPosition(keeper, window, false, settingsFile());

    const QSize size = resizeTo.isValid() ? resizeTo : saved.size();
    const QByteArray expected =
        placeSaved ? positionSection({saved.topLeft(), size}, maximize ? 1 : 0)
                   : "[Window Position]\r\nWidth=" + QByteArray::number(size.width()) +
                         "\r\nHeight=" + QByteArray::number(size.height()) +
                         "\r\nMaximized=" + QByteArray::number(maximize ? 1 : 0) + "\r\n";
    QCOMPARE(testFiles::readBytes(settingsFile()), expected);
    QCOMPARE(keeper.saveError(), QString());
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
