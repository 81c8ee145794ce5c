// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// clazy:excludeall=use-static-qregularexpression
// Each pattern here reads a test's output once: a static copy would save nothing.
#include "core/version.h"
#include "storage/testfiles.h"
#include "support/westoncompositor.h"

#include <QRegularExpression>
#include <QSet>

#include <memory>

using namespace Qt::Literals::StringLiterals;

using namespace Typeloom;

namespace {

constexpr int kPatience = 180000;
constexpr QSize kMinimumOuterSize(619, 473);

// The [Window Position] section of a settings file, to its end.
QByteArray positionSection(const QByteArray &settings) {
    const qsizetype start = settings.indexOf("[Window Position]");
    return start < 0 ? QByteArray() : settings.mid(start);
}

// How much of the screen a client has drawn: the pixels off the background,
// and how many colours they have.
struct Drawn {
    qsizetype pixels = 0;
    qsizetype colours = 0;
};

Drawn drawn(const QImage &screen) {
    const QImage image = screen.convertToFormat(QImage::Format_RGB32);
    Drawn result;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == WestonCompositor::kBackground)
                continue;
            ++result.pixels;
            colours.insert(line[x]);
        }
    }
    result.colours = colours.size();
    return result;
}

} // namespace

// Runs the real program natively under a Wayland compositor, where the
// compositor places windows and a program can neither read nor set its place.
class TestWayland : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void windowMapsAndDraws();
    void placeSavedUnderXSurvives();

private:
    QString settingsFile() const {
        return m_home->filePath(u"data/Corvane Software/Typeloom/Settings.ini"_s);
    }
    QString protocolLog() const { return m_home->filePath(u"wayland.log"_s); }
    bool startProgram();
    bool stopProgram();
    // The requests the program made of the compositor so far.
    QString requests() const { return QString::fromUtf8(testFiles::readBytes(protocolLog())); }

    WestonCompositor m_weston;
    std::unique_ptr<QTemporaryDir> m_home;
    QProcess m_program;
};

void TestWayland::initTestCase() {
    QVERIFY(m_weston.start());
}

void TestWayland::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
}

void TestWayland::cleanup() {
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished(kPatience);
    }
    m_home.reset();
}

// True once the window has a size of its own on the compositor's screen. The
// protocol log is what WAYLAND_DEBUG writes, and goes to a file so that it
// can never fill a pipe and stop the program.
bool TestWayland::startProgram() {
    QProcessEnvironment env = m_weston.environment();
    env.insert(u"HOME"_s, m_home->path());
    env.insert(u"XDG_DATA_HOME"_s, m_home->filePath(u"data"_s));
    env.insert(u"XDG_CONFIG_HOME"_s, m_home->filePath(u"config"_s));
    env.insert(u"XDG_CACHE_HOME"_s, m_home->filePath(u"cache"_s));
    env.insert(u"WAYLAND_DEBUG"_s, u"1"_s);
    m_program.setProcessEnvironment(env);
    m_program.setStandardErrorFile(protocolLog());
    m_program.start(QStringLiteral(TYPELOOM_BINARY_PATH), {});
    if (!m_program.waitForStarted(kPatience))
        return false;
    const bool shown = waitUntil(kPatience, [this] {
        return m_program.state() != QProcess::Running ||
               requests().contains(QLatin1String(".set_window_geometry("));
    });
    if (!shown || m_program.state() != QProcess::Running) {
        qWarning("Typeloom: %s", qPrintable(requests().right(4000)));
        return false;
    }
    return true;
}

// Ends the program by its process id, as a session's end does; true when it
// closed its window and ended normally.
bool TestWayland::stopProgram() {
    m_program.terminate();
    return m_program.waitForFinished(kPatience) && m_program.exitStatus() == QProcess::NormalExit &&
           m_program.exitCode() == 0;
}

// The window maps under its app id, which ties it to the desktop entry, and
// draws; closing it saves its size but no place, since there is none to read.
void TestWayland::windowMapsAndDraws() {
    QVERIFY(startProgram());
    QVERIFY2(requests().contains(
                 u".set_app_id(\"%1\")"_s.arg(QLatin1StringView(version::kApplicationId))),
             qPrintable(requests().right(4000)));

    const qsizetype leastArea = qsizetype(kMinimumOuterSize.width()) * kMinimumOuterSize.height();
    Drawn seen;
    const bool painted = waitUntil(kPatience, [&] {
        const std::optional<QImage> screen = m_weston.screenshot();
        if (!screen)
            return false;
        seen = drawn(*screen);
        // A window of at least its minimum size, not one flat block.
        return seen.pixels >= leastArea * 9 / 10 && seen.colours >= 16;
    });
    QVERIFY2(painted, qPrintable(u"%1 pixels in %2 colours"_s.arg(seen.pixels).arg(seen.colours)));

    QVERIFY(stopProgram());
    const QByteArray saved = positionSection(testFiles::readBytes(settingsFile()));
    QVERIFY2(saved.contains("\r\nWidth=") && saved.contains("\r\nHeight="), saved.constData());
    QVERIFY2(!saved.contains("Left=") && !saved.contains("Top="), saved.constData());
}

// The user's place from an X session stays in the file through a Wayland
// run, and the saved size is restored there.
void TestWayland::placeSavedUnderXSurvives() {
    const QByteArray position = "[Window Position]\r\nLeft=100\r\nTop=90\r\nWidth=700\r\n"
                                "Height=500\r\nMaximized=0\r\n";
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).path()));
    QVERIFY(
        testFiles::writeBytes(settingsFile(), "[Settings]\r\nvscVS=14\r\nhscF=8\r\n" + position));
    QVERIFY(startProgram());

    // The window's geometry covers the restored inner size and the
    // decorations Qt draws around it.
    const QRegularExpressionMatch geometry =
        QRegularExpression(u"\\.set_window_geometry\\(-?\\d+, -?\\d+, (\\d+), (\\d+)\\)"_s)
            .match(requests());
    QVERIFY2(geometry.hasMatch(), qPrintable(requests().right(4000)));
    QVERIFY2(geometry.captured(1).toInt() >= 700 && geometry.captured(2).toInt() >= 500,
             qPrintable(geometry.captured(0)));

    QVERIFY(stopProgram());
    QCOMPARE(positionSection(testFiles::readBytes(settingsFile())), position);
}

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"
