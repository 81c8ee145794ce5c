// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// clazy:excludeall=use-static-qregularexpression
// Each pattern here reads a test's output once: a static copy would save nothing.
#include "storage/testfiles.h"
#include "support/virtualdisplay.h"

#include <QDir>
#include <QMargins>
#include <QRect>
#include <QRegularExpression>

#include <memory>

namespace {

// The window as the window manager shows it.
struct Placement {
    // In root window coordinates, without the frame the window manager draws around it.
    QRect client;
    // Stays all zero until the window manager has published its extents, which is how
    // startProgram() tells that framing is done.
    QMargins frame;
    bool maximized = false;

    // The rectangle a user sees. A client of 700x500 at 101,110 with a frame of 1 left, 20 top, 1
    // right and 1 bottom gives 702x521 at 100,90.
    QRect outer() const { return client.marginsAdded(frame); }
};

// Text for failure messages. It takes the optional as waitForPlacement() leaves it, so a window
// that was not there at the last look is reported as well.
QString describe(const std::optional<Placement> &placement) {
    if (!placement)
        return QStringLiteral("no window");
    const QRect r = placement->outer();
    return QStringLiteral("frame %1,%2 %3x%4, client %5x%6%7")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(placement->client.width())
        .arg(placement->client.height())
        .arg(placement->maximized ? QStringLiteral(", maximised") : QString());
}

// Takes the first match, with the case of the label respected, so "Width" does not pick up "Border
// width". A minus sign is allowed because a window can lie left of or above the screen. A missing
// label gives 0, the same as a real zero.
int number(const QString &text, const QString &label) {
    const QRegularExpression pattern(QRegularExpression::escape(label) +
                                     QStringLiteral(":\\s*(-?\\d+)"));
    return pattern.match(text).captured(1).toInt();
}

// Reads a line such as "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 1" into {1, 1, 20, 1}. When the
// property is missing, splitting the empty capture still yields one empty part, so the result is
// {0} and not an empty list. Callers therefore check for the number of values they need.
QList<int> cardinals(const QString &text, const QString &property) {
    const QRegularExpression pattern(QRegularExpression::escape(property) +
                                     QStringLiteral("\\(CARDINAL\\) = ([-\\d, ]+)"));
    QList<int> values;
    for (const QString &value : pattern.match(text).captured(1).split(QLatin1Char(',')))
        values.append(value.trimmed().toInt());
    return values;
}

// Used both to write the settings before a start and to search the file after the close, so the
// key order and the line ends here must be exactly those the program writes.
QByteArray positionSection(const QRect &place, bool maximized) {
    return "[Window Position]\r\nLeft=" + QByteArray::number(place.x()) +
           "\r\nTop=" + QByteArray::number(place.y()) +
           "\r\nWidth=" + QByteArray::number(place.width()) +
           "\r\nHeight=" + QByteArray::number(place.height()) +
           "\r\nMaximized=" + QByteArray::number(maximized ? 1 : 0) + "\r\n";
}

// Limit for a placement to be reached after a request, and for the program to end after its window
// is closed.
constexpr int kSettleMs = 30000;
constexpr auto kTitle = "Typeloom";

} // namespace

// Runs the real program under a real window manager, where the frame around
// the window is known only after the window is shown, and where maximising
// and restoring are the window manager's doing.
class TestWindowManager : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void minimumOuterSizeOnceFramed();
    void firstWindowOpensAtDesignSize();
    void normalPlaceSurvivesMaximisedRun_data();
    void normalPlaceSurvivesMaximisedRun();
    void wholeFrameOnScreen_data();
    void wholeFrameOnScreen();

private:
    // Must agree with the XDG_DATA_HOME that startProgram() sets, or the test would write and read
    // a different file from the program.
    QString settingsFile() const {
        return m_home->filePath(QStringLiteral("data/Corvane Software/Typeloom/Settings.ini"));
    }
    bool writeSettings(const QByteArray &position) const;
    bool startProgram();
    bool closeProgram();
    std::optional<Placement> placement() const;
    QRect availableArea() const;
    bool wmctrl(const QStringList &arguments) const;
    // Kept out of the slots so that Qt Test does not run it as a test of its own.
    void normalPlaceSurvivesOneRun(bool savedMaximized);
    bool waitForPlacement(const std::function<bool(const Placement &)> &condition,
                          std::optional<Placement> *last = nullptr) const;

    // One display serves all the tests. It is declared before the program, so it is destroyed
    // after it.
    VirtualDisplay m_display;
    std::unique_ptr<QTemporaryDir> m_home;
    QProcess m_program;
    // The hexadecimal id found by startProgram(). While it is empty, placement() reports no
    // window.
    QString m_window;
};

void TestWindowManager::initTestCase() {
    QVERIFY(m_display.start());
    QVERIFY(m_display.startWindowManager());
}

void TestWindowManager::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
}

// Also runs after a failed test, when the program may still be up. The folder goes last, once the
// program has been given time to end, so that it is not removed under a running program.
void TestWindowManager::cleanup() {
    if (m_program.state() != QProcess::NotRunning) {
        m_program.terminate();
        if (!m_program.waitForFinished(10000))
            m_program.kill();
        m_program.waitForFinished(10000);
    }
    // The id belongs to the program that has just ended; the next test must find its own.
    m_window.clear();
    m_home.reset();
}

// mkpath() also succeeds when the folder is already there, so this can be called again for each
// run within one test.
bool TestWindowManager::writeSettings(const QByteArray &position) const {
    return QDir().mkpath(QFileInfo(settingsFile()).path()) &&
           testFiles::writeBytes(settingsFile(), "[Settings]\r\nvscVS=14\r\nhscF=8\r\n" + position);
}

// True once the window is mapped and the window manager has framed it.
bool TestWindowManager::startProgram() {
    QProcessEnvironment env = m_display.environment();
    env.insert(QStringLiteral("HOME"), m_home->path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home->filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->filePath(QStringLiteral("config")));
    m_program.setProcessEnvironment(env);
    m_program.start(QStringLiteral(TYPELOOM_BINARY_PATH), {});
    if (!m_program.waitForStarted(VirtualDisplay::kStartMs))
        return false;
    const bool framed = waitUntil(VirtualDisplay::kStartMs, [this] {
        if (m_program.state() != QProcess::Running)
            return true;
        const std::optional<QString> info =
            m_display.run(QStringLiteral("xwininfo"), {QStringLiteral("-name"), kTitle});
        if (!info || !info->contains(QLatin1String("IsViewable")))
            return false;
        m_window =
            QRegularExpression(QStringLiteral("Window id: (0x[0-9a-f]+)")).match(*info).captured(1);
        const std::optional<Placement> shown = placement();
        return shown && !shown->frame.isNull();
    });
    if (!framed || m_program.state() != QProcess::Running) {
        qWarning("Typeloom: %s", m_program.readAllStandardError().constData());
        return false;
    }
    return true;
}

// Closes the window with its close box, as the user does; true when the
// program then ended normally.
bool TestWindowManager::closeProgram() {
    // Waiting for the exit matters to callers that read the settings afterwards: the file is final
    // only once the program has ended.
    return wmctrl({QStringLiteral("-c"), m_window}) && m_program.waitForFinished(kSettleMs) &&
           m_program.exitStatus() == QProcess::NormalExit && m_program.exitCode() == 0;
}

// The geometry and the properties come from two separate commands, so one result may mix two
// moments while the window is changing. That is why the tests poll through waitForPlacement()
// rather than look once.
std::optional<Placement> TestWindowManager::placement() const {
    if (m_window.isEmpty())
        return std::nullopt;
    const std::optional<QString> info =
        m_display.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), m_window});
    const std::optional<QString> properties =
        m_display.run(QStringLiteral("xprop"),
                      {QStringLiteral("-id"), m_window, QStringLiteral("_NET_FRAME_EXTENTS"),
                       QStringLiteral("_NET_WM_STATE")});
    if (!info || !properties)
        return std::nullopt;
    Placement p;
    p.client =
        QRect(number(*info, QStringLiteral("Absolute upper-left X")),
              number(*info, QStringLiteral("Absolute upper-left Y")),
              number(*info, QStringLiteral("Width")), number(*info, QStringLiteral("Height")));
    const QList<int> extents = cardinals(*properties, QStringLiteral("_NET_FRAME_EXTENTS"));
    // The property lists left, right, top, bottom, but QMargins takes left, top, right, bottom.
    // Extents of 1, 1, 20, 1 become QMargins(1, 20, 1, 1).
    if (extents.size() == 4)
        p.frame = QMargins(extents[0], extents[2], extents[1], extents[3]);
    // Both directions are needed; a window maximised in only one of them counts as not maximised.
    p.maximized = properties->contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT")) &&
                  properties->contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ"));
    return p;
}

// The property holds four numbers for each desktop, and the first four are used. Without it the
// result is a null rectangle.
QRect TestWindowManager::availableArea() const {
    const std::optional<QString> root = m_display.run(
        QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    const QList<int> area = root ? cardinals(*root, QStringLiteral("_NET_WORKAREA")) : QList<int>();
    return area.size() >= 4 ? QRect(area[0], area[1], area[2], area[3]) : QRect();
}

// The -i option makes wmctrl take the window argument as a numeric id instead of a title, so
// callers pass m_window.
bool TestWindowManager::wmctrl(const QStringList &arguments) const {
    return m_display.run(QStringLiteral("wmctrl"), QStringList{QStringLiteral("-i")} + arguments)
        .has_value();
}

bool TestWindowManager::waitForPlacement(const std::function<bool(const Placement &)> &condition,
                                         std::optional<Placement> *last) const {
    std::optional<Placement> seen;
    const bool met = waitUntil(kSettleMs, [&] {
        seen = placement();
        return seen && condition(*seen);
    });
    if (last)
        *last = seen;
    return met;
}

// The smallest the user can make the window is the design's outer minimum,
// 9285 x 7095 twips, frame included, from the first moment on.
void TestWindowManager::minimumOuterSizeOnceFramed() {
    QVERIFY(startProgram());
    // At 15 twips to the pixel, 9285 / 15 = 619 and 7095 / 15 = 473.
    const QSize minimum(619, 473);
    std::optional<Placement> last;
    const bool atMinimum = waitForPlacement(
        [&](const Placement &p) {
            // Asked again each time: the program may set its minimum later.
            (void)wmctrl({QStringLiteral("-r"), m_window, QStringLiteral("-e"),
                          QStringLiteral("0,-1,-1,100,100")});
            // This placement was read before the request just sent, so it can show only the effect
            // of an earlier one. The 100x100 asked for is far below the minimum, so the window
            // stops at 619x473 only if the minimum is enforced with the frame counted in.
            return p.outer().size() == minimum;
        },
        &last);
    QVERIFY2(atMinimum, qPrintable(describe(last)));
}

// Without a saved place the window opens at its design size, raised only as
// far as the minimum needs once the frame is known: the client is not held at
// the minimum counted without a frame, which made the first window taller and
// wider than the design.
void TestWindowManager::firstWindowOpensAtDesignSize() {
    QVERIFY(startProgram());
    const QSize minimum(619, 473);
    std::optional<Placement> last;
    const bool settled = waitForPlacement(
        [&](const Placement &p) {
            // The last condition catches a client held at the minimum without its frame. With 21
            // pixels of frame height, a client 473 high would make the window 494 high and fail,
            // while one of 452 gives exactly 473.
            return p.outer().width() == minimum.width() && p.outer().height() >= minimum.height() &&
                   p.client.height() < minimum.height();
        },
        &last);
    QVERIFY2(settled, qPrintable(describe(last)));
}

void TestWindowManager::normalPlaceSurvivesMaximisedRun_data() {
    QTest::addColumn<bool>("savedMaximized");
    QTest::addColumn<int>("runs");
    // The order in which the window manager reports a restore's new state,
    // place and size varies from run to run; a few runs give each order its
    // chance.
    QTest::newRow("restored maximised, un-maximised at once") << true << 3;
    QTest::newRow("maximised while running") << false << 1;
}

// The normal place is the frame's top-left corner and the client size.
void TestWindowManager::normalPlaceSurvivesMaximisedRun() {
    QFETCH(bool, savedMaximized);
    QFETCH(int, runs);
    // A failed QVERIFY in the helper returns only from the helper, so the loop has to ask whether
    // the test has failed before it goes on.
    for (int run = 0; run < runs && !QTest::currentTestFailed(); ++run)
        normalPlaceSurvivesOneRun(savedMaximized);
}

// Each run starts in one state and closes in the other, so the saved flag must flip while the
// normal place stays the same.
void TestWindowManager::normalPlaceSurvivesOneRun(bool savedMaximized) {
    // Larger than the minimum of 619x473 and well inside the 1280x1024 screen, so neither limit
    // calls for a change to it.
    const QRect normal(100, 90, 700, 500);
    QVERIFY(writeSettings(positionSection(normal, savedMaximized)));
    QVERIFY(startProgram());

    const QString maximise = QStringLiteral("maximized_vert,maximized_horz");
    const auto isNormal = [&normal](const Placement &p) {
        return !p.maximized && p.outer().topLeft() == normal.topLeft() &&
               p.client.size() == normal.size();
    };
    std::optional<Placement> last;
    if (savedMaximized) {
        // The window must be seen maximised first; otherwise the removal could come before there
        // is anything to remove.
        QVERIFY(waitForPlacement([](const Placement &p) { return p.maximized; }, &last));
        QVERIFY(wmctrl({QStringLiteral("-r"), m_window, QStringLiteral("-b"),
                        QStringLiteral("remove,") + maximise}));
        QVERIFY2(waitForPlacement(isNormal, &last), qPrintable(describe(last)));
    } else {
        // Maximising waits until the window stands at its normal place, since that is the place
        // the program has to remember.
        QVERIFY2(waitForPlacement(isNormal, &last), qPrintable(describe(last)));
        QVERIFY(wmctrl({QStringLiteral("-r"), m_window, QStringLiteral("-b"),
                        QStringLiteral("add,") + maximise}));
        // Closing before the window manager has maximised the window could save the old state.
        QVERIFY(waitForPlacement([](const Placement &p) { return p.maximized; }, &last));
    }
    QVERIFY(closeProgram());

    const QByteArray saved = testFiles::readBytes(settingsFile());
    // Started with Maximized=0, the file must end with Maximized=1 but still hold 100, 90, 700 and
    // 500, not the maximised geometry.
    QVERIFY2(saved.contains(positionSection(normal, !savedMaximized)), saved.constData());
}

void TestWindowManager::wholeFrameOnScreen_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QRect>("expected"); // the frame; empty: anywhere on screen
    QTest::addColumn<QSize>("client");   // empty: any size

    // The size of the virtual screen; the test checks that the work area matches it before it
    // relies on these rows.
    const QRect screen = QRect(0, 0, 1280, 1024);
    QTest::newRow("larger than the screen")
        << positionSection({200, 150, 3000, 3000}, false) << screen << QSize();
    // The client alone would fill the screen, so with its frame it has to shrink as well as move.
    QTest::newRow("as large as the screen, placed off its origin")
        << positionSection({40, 30, 1280, 1024}, false) << screen << QSize();
    // Only the width is too large, so this row asks for no exact frame, just that all of it is on
    // the screen.
    QTest::newRow("wider than the screen")
        << positionSection({200, 150, 3000, 500}, false) << QRect() << QSize();
    // Written out as text because QRect keeps its right and bottom edges, and left + width - 1
    // would overflow an int with these values.
    QTest::newRow("size near the integer limits")
        << QByteArray("[Window Position]\r\nLeft=2147483647\r\nTop=2147483647\r\n"
                      "Width=2147483647\r\nHeight=2147483647\r\nMaximized=0\r\n")
        << screen << QSize();
    // The size fits the screen, so it must be kept while the place is corrected.
    QTest::newRow("place near the integer limits")
        << QByteArray("[Window Position]\r\nLeft=-2147483648\r\nTop=2147483647\r\n"
                      "Width=700\r\nHeight=500\r\nMaximized=0\r\n")
        << QRect() << QSize(700, 500);
}

void TestWindowManager::wholeFrameOnScreen() {
    QFETCH(QByteArray, section);
    QFETCH(QRect, expected);
    QFETCH(QSize, client);
    QVERIFY(writeSettings(section));
    QVERIFY(startProgram());

    const QRect available = availableArea();
    QCOMPARE(available, QRect(0, 0, 1280, 1024));
    std::optional<Placement> last;
    const bool onScreen = waitForPlacement(
        [&](const Placement &p) {
            // A null rectangle or an empty size in the row switches that comparison off; being
            // wholly inside the work area is required for every row.
            return available.contains(p.outer()) && (expected.isNull() || p.outer() == expected) &&
                   (client.isEmpty() || p.client.size() == client);
        },
        &last);
    QVERIFY2(onScreen, qPrintable(describe(last)));
}

// The test process itself needs only a core application: the display is started later, in
// initTestCase(), and the windows belong to other processes.
QTEST_GUILESS_MAIN(TestWindowManager)
#include "tst_windowmanager.moc"
