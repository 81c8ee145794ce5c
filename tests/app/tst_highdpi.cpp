// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// clazy:excludeall=use-static-qregularexpression
// Each pattern here reads a test's output once: a static copy would save nothing.
#include "support/desktopsession.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// The window is laid out in twips, so on a screen scaled by 2 the real
// program's window is twice as large, as the desktop measures it.
class TestHighDpi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scaleFactorTwoDoublesTheWindow();

private:
    // The window's size in screen pixels, or an empty size when it never
    // appeared.
    QSize windowSize(const QString &scaleFactor);

    DesktopSession m_desktop;
};

QSize TestHighDpi::windowSize(const QString &scaleFactor) {
    QProcessEnvironment env = m_desktop.environment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), scaleFactor);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TYPELOOM_BINARY_PATH), {});
    if (!program.waitForStarted(30000))
        return {};

    // xdotool waits until the window is there; the timeout bounds that wait.
    QProcess xdotool;
    xdotool.setProcessEnvironment(m_desktop.environment());
    xdotool.start(QStringLiteral("timeout"),
                  {QStringLiteral("120"), QStringLiteral("xdotool"), QStringLiteral("search"),
                   QStringLiteral("--sync"), QStringLiteral("--all"),
                   QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                   QString::number(program.processId()), QStringLiteral("--name"),
                   QStringLiteral("^Typeloom$"), QStringLiteral("getwindowgeometry"),
                   QStringLiteral("--shell")});
    const bool measured = xdotool.waitForFinished(180000) && xdotool.exitCode() == 0;
    const QString geometry = QString::fromLatin1(xdotool.readAllStandardOutput());
    program.terminate();
    program.waitForFinished(30000);
    if (!measured)
        return {};
    const auto value = [&geometry](const char *key) {
        const QRegularExpression line(QStringLiteral("^%1=(\\d+)$").arg(QLatin1String(key)),
                                      QRegularExpression::MultilineOption);
        return line.match(geometry).captured(1).toInt();
    };
    return {value("WIDTH"), value("HEIGHT")};
}

void TestHighDpi::scaleFactorTwoDoublesTheWindow() {
    QVERIFY2(m_desktop.startDisplay(QStringLiteral("2560x2048x24")),
             qPrintable(m_desktop.errorString()));
    const QSize normal = windowSize(QStringLiteral("1"));
    const QSize doubled = windowSize(QStringLiteral("2"));
    QVERIFY(!normal.isEmpty());
    QCOMPARE(doubled, normal * 2);
}

QTEST_GUILESS_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
