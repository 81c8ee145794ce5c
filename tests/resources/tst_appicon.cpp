// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/version.h"
#include "resources/appicon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Typeloom;

// The program's icon: one drawing for the window, the theme's PNGs and the
// scalable SVG, and the theme's copy preferred once it is installed.
class TestAppIcon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void svgDrawsTheSameIcon();
    void windowIconComesFromTheThemeWhenInstalled();
    void windowIconIsDrawnWithoutTheme();
};

namespace {
// Share of the pixels that differ clearly: antialiasing may shade an edge
// differently, a missing or moved part differs over a whole area.
double shareOfDifferentPixels(const QImage &a, const QImage &b) {
    int different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            const int distance = qAbs(p.red() - q.red()) + qAbs(p.green() - q.green()) +
                                 qAbs(p.blue() - q.blue()) + qAbs(p.alpha() - q.alpha());
            if (distance > 96)
                ++different;
        }
    }
    return double(different) / (a.width() * a.height());
}
} // namespace

void TestAppIcon::svgDrawsTheSameIcon() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile svg(dir.filePath(QStringLiteral("icon.svg")));
    QVERIFY(svg.open(QIODevice::WriteOnly));
    QVERIFY(svg.write(programIconSvg()) > 0);
    svg.close();

    // Drawn by the desktop's own SVG renderer, not by our code.
    const QString png = dir.filePath(QStringLiteral("icon.png"));
    QProcess rsvg;
    rsvg.start(QStringLiteral("rsvg-convert"),
               {QStringLiteral("--width=256"), QStringLiteral("--height=256"),
                QStringLiteral("--output"), png, svg.fileName()});
    QVERIFY(rsvg.waitForFinished(60000));
    QVERIFY2(rsvg.exitCode() == 0, rsvg.readAllStandardError().constData());

    const QImage fromSvg = QImage(png).convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = programIconImage(256).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(fromSvg.size(), drawn.size());
    QVERIFY2(shareOfDifferentPixels(fromSvg, drawn) < 0.01,
             qPrintable(QString::number(shareOfDifferentPixels(fromSvg, drawn))));
    // The comparison itself sees a different drawing.
    QVERIFY(shareOfDifferentPixels(fromSvg, drawn.mirrored(false, true)) > 0.05);
}

void TestAppIcon::windowIconComesFromTheThemeWhenInstalled() {
    QTemporaryDir themes;
    QVERIFY(themes.isValid());
    const QString theme = themes.filePath(QStringLiteral("hicolor"));
    QVERIFY(QDir().mkpath(theme + QStringLiteral("/48x48/apps")));
    QFile index(theme + QStringLiteral("/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
                "[48x48/apps]\nSize=48\nType=Fixed\n");
    index.close();
    QVERIFY(programIconImage(48).save(theme + QStringLiteral("/48x48/apps/") +
                                      QLatin1String(version::kApplicationId) +
                                      QStringLiteral(".png")));

    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    QCOMPARE(programIcon().name(), QLatin1String(version::kApplicationId));
}

void TestAppIcon::windowIconIsDrawnWithoutTheme() {
    QTemporaryDir empty;
    QIcon::setThemeSearchPaths({empty.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    const QIcon icon = programIcon();
    QVERIFY(icon.name().isEmpty());
    // Sharp at the title bar's sizes, and at twice them on a screen scaled by 2.
    for (int size : {16, 32, 64, 128})
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
}

QTEST_MAIN(TestAppIcon)
#include "tst_appicon.moc"
