// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/testfiles.h"
#include "support/testapp.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Typeloom;

// Qt's network libraries are no part of the start-up: they come with the
// network plug-in, which the update check loads once the window is painted.
// (This test links no network classes of its own, so that it sees the
// program's alone.)
class TestStartupNetwork : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void networkLibrariesComeAfterTheFirstPaint();
};

namespace {

bool networkLibraryMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Network.so");
}

// Whether the network library was mapped when the window first painted.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget &window)
        : m_window(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    std::optional<bool> networkAtFirstPaint;

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!networkAtFirstPaint && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == &m_window)
            networkAtFirstPaint = networkLibraryMapped();
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &m_window;
};

} // namespace

// A web address for the update information: start-up answers from the copy
// of an earlier download and fetches the next one once the window is shown.
void TestStartupNetwork::networkLibrariesComeAfterTheFirstPaint() {
    QTemporaryDir dataHome;
    QVERIFY(dataHome.isValid());
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    const QString folder = dataHome.filePath("Corvane Software/Typeloom");
    QVERIFY(QDir().mkpath(folder));
    // Nothing listens on the discard port of this machine's own address.
    QVERIFY(
        testFiles::writeBytes(folder + "/Settings.ini",
                              "[Addresses]\r\nUpdateInformation=https://127.0.0.1:9/u.ini\r\n"));

    QVERIFY(!networkLibraryMapped());
    TestApp app(
        TestApp::Options{.families = {{"Alpha", FontType::kTrueType, false}}, .load = true});
    FirstPaintWatch watch(app.form());
    app.form().show();
    QTRY_VERIFY(watch.networkAtFirstPaint.has_value());
    QCOMPARE(*watch.networkAtFirstPaint, false);
    // The download after it loads them, which shows that this test sees them.
    QTRY_VERIFY_WITH_TIMEOUT(networkLibraryMapped(), 30000);
}

QTEST_MAIN(TestStartupNetwork)
#include "tst_startupnetwork.moc"
