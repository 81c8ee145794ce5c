// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/systemfonts.h"
#include "core/filelock.h"
#include "storage/favoritesfile.h"
#include "storage/lockholder.h"
#include "storage/modsect.h"
#include "storage/testfiles.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

using namespace Qt::Literals::StringLiterals;

using namespace Typeloom;

namespace {
// How long to wait for something that is sure to happen, the server being
// ready, the window mapped, the program ended: long enough for a machine
// that is busy with much else, since only a fault makes it run out.
constexpr int kPatience = 180000;

const char *const kCopyArgument = "--save-as-another-copy";

QString settingsPath(const QString &storage) {
    return QDir(storage).filePath(u"Settings.ini"_s);
}

// Another copy of the program that, while the one under test runs, adds a
// favourite and changes the preview size, and saves.
int saveAsAnotherCopy(const QString &storage) {
    const bool saved =
        favoritesFile::saveFavoriteChanges(favoritesFile::favoritesFilePath(storage), {},
                                           {u"DejaVu Sans"_s}) &&
        modSect::WriteIniValue(u"Settings"_s, u"vscVS"_s, u"30"_s, settingsPath(storage));
    return saved ? 0 : 1;
}

} // namespace

// Starts the real program the way a user does, under a virtual X server.
class TestStartBinary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void clientsComingAndGoingAllConnect();
    void windowAppearsUnderXvfb();
    void withoutDisplayExplainsAndFails_data();
    void withoutDisplayExplainsAndFails();
    void endingSignalSavesSettings_data();
    void endingSignalSavesSettings();
    void secondCopyKeepsWhatAnotherSaved();
    void failedSaveOnTheWayOutIsReported();
    void updaterOpensBeforeTheWindow();

private:
    static QProcessEnvironment desktopEnvironment();
    static QString startVirtualDisplay(QProcess &xvfb);
    static bool windowIsMapped(const QString &display, const QString &title);
    static bool windowIsViewable(const QString &display, const QString &title);
    static bool windowGetsIcon(const QString &display, const QString &title);
    bool startProgram(QProcess &program, const QString &title = QStringLiteral("Typeloom"));
    QString storage() const;

    QProcess m_xvfb;
    QString m_display; // of the last program started
    std::unique_ptr<QTemporaryDir> m_home;
};

void TestStartBinary::init() {
    // Each run gets its own storage, so what one run saves is never read by
    // the next, nor written into the build tree.
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
}

void TestStartBinary::cleanup() {
    if (m_xvfb.state() != QProcess::NotRunning) {
        m_xvfb.terminate();
        m_xvfb.waitForFinished(kPatience);
    }
    m_home.reset();
}

QProcessEnvironment TestStartBinary::desktopEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XAUTHORITY"));
    return env;
}

// The server picks a free display itself and writes its number only once it
// accepts connections, so parallel runs never race for a display and the
// program never connects too early. It never resets: by default a server
// resets when its last client leaves, and refuses whoever connects meanwhile,
// so the program, starting while the test's own look at the windows ends,
// could find no display. Returns "" when the server fails.
QString TestStartBinary::startVirtualDisplay(QProcess &xvfb) {
    xvfb.start(QStringLiteral("Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    const QDeadlineTimer deadline(kPatience);
    while (!number.contains('\n') && !deadline.hasExpired()) {
        if (!xvfb.waitForReadyRead(int(deadline.remainingTime())))
            break;
        number += xvfb.readAllStandardOutput();
    }
    if (!number.contains('\n'))
        return {};
    return QLatin1Char(':') + QString::fromLatin1(number.trimmed());
}

bool TestStartBinary::windowIsMapped(const QString &display, const QString &title) {
    QProcess xwininfo;
    QProcessEnvironment env = desktopEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    xwininfo.setProcessEnvironment(env);
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    if (!xwininfo.waitForFinished(kPatience))
        return false;
    const QString quoted = QLatin1Char('"') + title + QLatin1Char('"');
    return QString::fromUtf8(xwininfo.readAllStandardOutput()).contains(quoted);
}

// Whether a window of exactly that title exists and shows on the display.
bool TestStartBinary::windowIsViewable(const QString &display, const QString &title) {
    QProcess xwininfo;
    QProcessEnvironment env = desktopEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    xwininfo.setProcessEnvironment(env);
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-name"), title});
    if (!xwininfo.waitForFinished(10000))
        return false;
    return xwininfo.readAllStandardOutput().contains("Map State: IsViewable");
}

// Whether the window of that title is given an icon for the title bar and
// the task bar (_NET_WM_ICON), within the test's patience.
bool TestStartBinary::windowGetsIcon(const QString &display, const QString &title) {
    QProcessEnvironment env = desktopEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    const QDeadlineTimer deadline(kPatience);
    while (!deadline.hasExpired()) {
        QProcess xprop;
        xprop.setProcessEnvironment(env);
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-name"), title, QStringLiteral("_NET_WM_ICON")});
        if (!xprop.waitForFinished(kPatience))
            return false;
        if (xprop.readAllStandardOutput().contains("Icon (16 x 16)"))
            return true;
        QTest::qWait(200);
    }
    return false;
}

// Starts a virtual display and the program on it with its storage in the
// test's own folder; true once a window of that title is mapped.
bool TestStartBinary::startProgram(QProcess &program, const QString &title) {
    const QString display = startVirtualDisplay(m_xvfb);
    m_display = display;
    if (display.isEmpty()) {
        qWarning("Xvfb: %s", m_xvfb.readAllStandardError().constData());
        return false;
    }
    QProcessEnvironment env = desktopEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("HOME"), m_home->path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home->filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home->filePath(QStringLiteral("cache")));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TYPELOOM_BINARY_PATH), {});
    if (!program.waitForStarted(kPatience))
        return false;

    bool mapped = false;
    const QDeadlineTimer deadline(kPatience);
    while (!mapped && !deadline.hasExpired() && program.state() == QProcess::Running) {
        mapped = windowIsMapped(display, title);
        if (!mapped)
            QTest::qWait(200);
    }
    if (!mapped)
        qWarning("Typeloom: %s", program.readAllStandardError().constData());
    return mapped;
}

// Short-lived clients, as the test's own looks at the windows are, connect
// every time, however they overlap with one another's ends.
void TestStartBinary::clientsComingAndGoingAllConnect() {
    const QString display = startVirtualDisplay(m_xvfb);
    QVERIFY(!display.isEmpty());
    QProcessEnvironment env = desktopEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    constexpr int kClients = 3;
    constexpr int kConnections = 40;
    std::vector<std::unique_ptr<QProcess>> clients;
    for (int i = 0; i < kClients; ++i) {
        auto &client = clients.emplace_back(std::make_unique<QProcess>());
        client->setProcessEnvironment(env);
        client->start(
            QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("failed=0; for i in $(seq %1); do xwininfo -root "
                                                  ">/dev/null 2>&1 || failed=$((failed+1)); done; "
                                                  "echo $failed")
                                       .arg(kConnections)});
    }
    for (const auto &client : clients) {
        QVERIFY(client->waitForFinished(kPatience));
        QCOMPARE(client->readAllStandardOutput().trimmed(), QByteArray("0"));
    }
}

// The first start saves the table of installed fonts and the window's faces
// read from their files; the next one starts from both and leaves them as
// they are.
void TestStartBinary::windowAppearsUnderXvfb() {
    const QString table = m_home->filePath(QStringLiteral("cache/typeloom/fonts.table"));
    const QStringList saves{table, SystemFonts::windowFacesFileBeside(table)};
    QList<QDateTime> saved;
    for (int start = 0; start < 2; ++start) {
        QProcess program;
        const bool mapped = startProgram(program);
        // Given after the window's first paint, which has no use for it.
        const bool withIcon = mapped && windowGetsIcon(m_display, QStringLiteral("Typeloom"));
        program.terminate();
        program.waitForFinished(kPatience);
        m_xvfb.terminate();
        m_xvfb.waitForFinished(kPatience);
        QVERIFY(mapped);
        QVERIFY(withIcon);
        for (qsizetype i = 0; i < saves.size(); ++i) {
            const QFileInfo file(saves[i]);
            QVERIFY2(file.size() > 0, qPrintable(saves[i]));
            if (start == 0)
                saved.append(file.lastModified());
            else
                QCOMPARE(file.lastModified(), saved[i]);
        }
    }
}

void TestStartBinary::withoutDisplayExplainsAndFails_data() {
    QTest::addColumn<QString>("display"); // empty: none set
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QString>("language");
    QTest::newRow("no display set") << QString() << u"needs a graphical session"_s << QString();
    // No server answers on a display number this high.
    QTest::newRow("display that is not there")
        << u":59999"_s << u"no display could be opened"_s << QString();
    // Said before Qt can translate, yet in the user's language.
    QTest::newRow("no display, in German")
        << QString() << u"braucht eine grafische Sitzung"_s << u"de"_s;
}

// One plain line, not Qt's advice to reinstall, and a failure status.
void TestStartBinary::withoutDisplayExplainsAndFails() {
    QFETCH(QString, display);
    QFETCH(QString, explanation);
    QFETCH(QString, language);

    QProcessEnvironment env = desktopEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    if (!language.isEmpty())
        env.insert(QStringLiteral("LANGUAGE"), language);
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TYPELOOM_BINARY_PATH), {});
    QVERIFY(process.waitForFinished(kPatience));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QString error = QString::fromUtf8(process.readAllStandardError()).trimmed();
    QVERIFY2(error.contains(explanation), qPrintable(error));
    QVERIFY2(error.count(QLatin1Char('\n')) == 0, qPrintable(error));
}

void TestStartBinary::endingSignalSavesSettings_data() {
    QTest::addColumn<QList<int>>("sent");
    QTest::addColumn<bool>("hangupIgnored");

    QTest::newRow("terminate") << QList<int>{SIGTERM} << false;
    QTest::newRow("hang-up") << QList<int>{SIGHUP} << false;
    QTest::newRow("terminate twice") << QList<int>{SIGTERM, SIGTERM} << false;
    // Started under nohup, a hang-up is to be ignored; the terminate that
    // follows must still close the window properly.
    QTest::newRow("hang-up under nohup") << QList<int>{SIGHUP} << true;
}

// Logout, shutdown and kill end the program through the same shutdown as the
// close box, so what the session changed is on disk afterwards.
void TestStartBinary::endingSignalSavesSettings() {
    QFETCH(QList<int>, sent);
    QFETCH(bool, hangupIgnored);

    QProcess program;
    // Set either way, so a test run that itself ignores hang-ups tests the same.
    program.setChildProcessModifier(
        [hangupIgnored] { std::signal(SIGHUP, hangupIgnored ? SIG_IGN : SIG_DFL); });
    QVERIFY(startProgram(program));

    for (const int signalNumber : sent)
        QCOMPARE(::kill(pid_t(program.processId()), signalNumber), 0);
    if (hangupIgnored) {
        QVERIFY2(!program.waitForFinished(2000), "an ignored hang-up ended the program");
        program.terminate();
    }
    QVERIFY(program.waitForFinished(kPatience));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    QVERIFY(QFile::exists(favoritesFile::favoritesFilePath(storage())));
    QFile settings(settingsPath(storage()));
    QVERIFY2(settings.open(QIODevice::ReadOnly), qPrintable(settings.fileName()));
    const QByteArray content = settings.readAll();
    QVERIFY2(content.contains("vscVS=14"), content.constData());
}

QString TestStartBinary::storage() const {
    return m_home->filePath(u"data/Corvane Software/Typeloom"_s);
}

// While the program runs, another copy saves a favourite and a size, and one
// more is killed holding the locks of both files. The program closes after
// them, keeps what the other copy saved, and takes the locks over.
void TestStartBinary::secondCopyKeepsWhatAnotherSaved() {
    QProcess program;
    QVERIFY(startProgram(program));

    QProcess other;
    other.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kCopyArgument), storage()});
    QVERIFY(other.waitForFinished(kPatience));
    QCOMPARE(other.exitCode(), 0);
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(lockHolder::kHoldLocksArgument), storage()});
    QVERIFY(holder.waitForReadyRead(kPatience));
    holder.kill();
    QVERIFY(holder.waitForFinished(kPatience));

    program.terminate();
    QVERIFY(program.waitForFinished(kPatience));
    QCOMPARE(program.exitCode(), 0);
    const QString favorites = favoritesFile::favoritesFilePath(storage());
    QCOMPARE(testFiles::readBytes(favorites), QByteArray("DejaVu Sans\r\n"));
    QCOMPARE(modSect::ReadIniValue(u"Settings"_s, u"vscVS"_s, u"none"_s, settingsPath(storage())),
             u"30"_s);
    QCOMPARE(modSect::ReadIniValue(u"Settings"_s, u"hscF"_s, u"none"_s, settingsPath(storage())),
             u"8"_s);
    QVERIFY(!QFileInfo::exists(favorites + u".lock"_s));
    QVERIFY(!QFileInfo::exists(settingsPath(storage()) + u".lock"_s));
}

// With no room to write (here a file size limit of nothing), the exit saves
// fail: the old files stay whole, and the program says so and fails.
void TestStartBinary::failedSaveOnTheWayOutIsReported() {
    QVERIFY(QDir().mkpath(storage() + u"/Lists"_s));
    const QString favorites = favoritesFile::favoritesFilePath(storage());
    QVERIFY(testFiles::writeBytes(favorites, "Alpha\r\n"));
    // A size the scroll bar cannot take is written over at the way out.
    QVERIFY(testFiles::writeBytes(settingsPath(storage()), "[Settings]\r\nvscVS=100\r\n"));

    QProcess program;
    program.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    QVERIFY(startProgram(program));
    program.terminate();
    QVERIFY(program.waitForFinished(kPatience));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString error = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(error.contains(u"could not save "_s + favorites), qPrintable(error));
    QVERIFY2(error.contains(u"could not save "_s + settingsPath(storage())), qPrintable(error));
    // The real reason, not the lock file that could not be made for it.
    QVERIFY2(error.contains(qt_error_string(EFBIG)), qPrintable(error));
    QVERIFY2(!error.contains(u"lock file cannot be made"_s), qPrintable(error));
    QCOMPARE(testFiles::readBytes(favorites), QByteArray("Alpha\r\n"));
    QCOMPARE(testFiles::readBytes(settingsPath(storage())),
             QByteArray("[Settings]\r\nvscVS=100\r\n"));
}

// Update information that asks for the updater opens it during start-up,
// before the main window is first shown.
void TestStartBinary::updaterOpensBeforeTheWindow() {
    QVERIFY(QDir().mkpath(storage()));
    QFile settings(settingsPath(storage()));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[Addresses]\r\nUpdateInformation=" TYPELOOM_TEST_DATA_DIR
                   "/updates/newer-updater.ini\r\n");
    settings.close();

    QProcess program;
    const bool updaterShown = startProgram(program, QStringLiteral("Typeloom Update"));
    const QString display = program.processEnvironment().value(QStringLiteral("DISPLAY"));
    const bool windowShown = windowIsViewable(display, QStringLiteral("Typeloom"));
    program.kill();
    program.waitForFinished(10000);
    QVERIFY(updaterShown);
    QVERIFY(!windowShown);
}

int main(int argc, char **argv) {
    if (argc == 3 && std::strcmp(argv[1], kCopyArgument) == 0)
        return saveAsAnotherCopy(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], lockHolder::kHoldLocksArgument) == 0)
        return lockHolder::holdTheLocks(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestStartBinary test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_startbinary.moc"
