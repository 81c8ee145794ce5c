// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include <benchmark/benchmark.h>

// Widgets are drawn off screen unless the environment names a platform.
inline void useOffscreenUnlessNamed() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Runs the registered benchmarks, once the caller's QApplication exists.
inline int runBenchmarks(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Runs the registered benchmarks inside a QApplication of their own.
// `setUp`, when given, runs once the application exists; what it returns is
// kept until the benchmarks end, and released before the application.
inline int runWidgetBenchmarks(int argc, char **argv,
                               const std::function<std::shared_ptr<void>()> &setUp = {}) {
    useOffscreenUnlessNamed();
    QApplication app(argc, argv);
    const std::shared_ptr<void> kept = setUp ? setUp() : nullptr;
    return runBenchmarks(argc, argv);
}

// Quits the application once the watched widget has been painted, so that the
// time of the whole process is the time to a shown window. When the launcher
// put its monotonic clock reading in TYPELOOM_BENCH_LAUNCH_NS, the time from
// the launch to the first paint is printed as first_paint_ms=..., with the
// memory held at that moment (the fontconfig caches are file pages, the rest
// anonymous) and the peak until then (VmHWM), so that neither what is left
// for after the first paint nor the exit counts in the figures.
class QuitOnFirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            report();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void report() {
        bool ok = false;
        const qint64 launched = qgetenv("TYPELOOM_BENCH_LAUNCH_NS").toLongLong(&ok);
        if (!ok)
            return;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        const double elapsed =
            double(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() - launched);
        std::printf("first_paint_ms=%.1f\n", elapsed / 1e6);
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray &line : status.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() == 3 &&
                (fields[0] == "RssAnon:" || fields[0] == "RssFile:" || fields[0] == "VmHWM:"))
                std::printf("%s_kb=%s\n", fields[0].chopped(1).constData(), fields[1].constData());
        }
        std::fflush(stdout);
    }

    bool m_painted = false;
};
