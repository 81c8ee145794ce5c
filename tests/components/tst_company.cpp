// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/clscompany.h"
#include "components/company.h"
#include "components/componentfactory.h"
#include "components/updatedownload.h"
#include "components/updateinformation.h"
#include "core/globals.h"
#include "storage/testfiles.h"
#include "support/localwebserver.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

using namespace Typeloom;

namespace {
// Versions are packed as major * 100000000 + minor * 10000 + revision, so 3.8.0 is 300080000 and
// 3.9.1 is 300090001.
constexpr qint32 kInstalled = 300080000; // 3.8.0
constexpr auto kProgram = "Typeloom";

QString fixture(const QString &name) {
    return QStringLiteral(TYPELOOM_TEST_DATA_DIR "/updates/") + name;
}

} // namespace

class TestCompany : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // init and cleanup run around every data row, not just around every test function, so a cached
    // file from one row is never seen by the next.
    void init();
    void cleanup();

    void parsesUpdateInformation_data();
    void parsesUpdateInformation();
    void sourceOfAddress_data();
    void sourceOfAddress();

    void checkVersionAgainstFiles_data();
    void checkVersionAgainstFiles();
    void checkVersionNeverWaitsOnTheNetwork();
    void downloadRefreshesTheCopyForTheNextCheck();
    void downloadKeepsTheCopyWhenItFails_data();
    void downloadKeepsTheCopyWhenItFails();

    void loadInformation_data();
    void loadInformation();
    void similarIconFromSettings();

private:
    // The notices of one check against the configured address.
    QStringList check(qint32 version = kInstalled);
    void setUpdateAddress(const QString &address);
    // Worked out from the global on each call, so it follows the folder that init sets for the
    // current row.
    QString cacheFile() const { return UpdateSource::cacheFile(globals::sStoragePath); }

    std::unique_ptr<QTemporaryDir> m_storage;
};

void TestCompany::initTestCase() {
    LocalWebServer::trustFixtureCertificate();
}

void TestCompany::init() {
    m_storage = std::make_unique<QTemporaryDir>();
    QVERIFY(m_storage->isValid());
    // Both globals must be set before a component is created or cacheFile() is called, or these
    // would use the folder of the previous row.
    globals::sStoragePath = m_storage->path();
    globals::sSettingsFile = m_storage->filePath(QStringLiteral("Settings.ini"));
}

void TestCompany::cleanup() {
    // The factory is reset while the folder still exists, since a check may have left a download
    // pending whose target is the cached copy in it.
    ComponentFactory::instance().reset();
    m_storage.reset();
}

// Replaces the whole settings file, so anything a test wrote there earlier is lost. On failure
// QVERIFY leaves this helper only, and the caller goes on.
void TestCompany::setUpdateAddress(const QString &address) {
    QVERIFY(testFiles::writeBytes(globals::sSettingsFile,
                                  "[Addresses]\r\nUpdateInformation=" + address.toUtf8() + "\r\n"));
}

QStringList TestCompany::check(qint32 version) {
    // A new component for each check, so nothing is carried over in memory and a second check can
    // know of a download only through the file. A failed creation becomes a notice of its own,
    // which makes the comparison fail readably instead of using a null pointer.
    const auto company = ComponentFactory::instance().create<clsCompany>();
    if (!company)
        return {QStringLiteral("not installed")};
    // Collects the signals in the order they arrive, followed by the return value. A newer version
    // with a message gives "MMR 3.9.1", "available 300090001", "announced".
    QStringList notices;
    connect(company.get(), &clsCompany::UpdatedVersionMMR, this,
            [&](qint16 major, qint16 minor, qint16 revision) {
                notices.append(QStringLiteral("MMR %1.%2.%3").arg(major).arg(minor).arg(revision));
            });
    connect(company.get(), &clsCompany::UpdateVersionAvailable, this,
            [&](qint32 number) { notices.append(QStringLiteral("available %1").arg(number)); });
    connect(company.get(), &clsCompany::CheckForUpdate, this,
            [&] { notices.append(QStringLiteral("check")); });
    const bool announced = company->CheckVersion(kProgram, version);
    // Every notice arrives before the check returns, and only when it says so.
    notices.append(announced ? QStringLiteral("announced") : QStringLiteral("quiet"));
    return notices;
}

void TestCompany::parsesUpdateInformation_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("version"); // empty: nothing for the program
    QTest::addColumn<int>("notice");

    using Notice = UpdateInformation::Notice;
    // Also the value expected when the Notice key is absent or unknown. In rows without a version
    // it only fills the column, because the test compares the notice just when parsing succeeds.
    const int menu = int(Notice::Menu);
    QTest::newRow("plain") << QByteArray("[Typeloom]\nVersion=3.9.1\n") << "3.9.1" << menu;
    QTest::newRow("section and keys ignore case, BOM, CR LF")
        << QByteArray("\xEF\xBB\xBF[TYPELOOM]\r\nversion = 3.10.2 \r\nNOTICE=Message\r\n")
        << "3.10.2" << int(Notice::Message);
    QTest::newRow("updater") << QByteArray("[Typeloom]\nVersion=4.0.0\nNotice=updater") << "4.0.0"
                             << int(Notice::Updater);
    QTest::newRow("unknown notice is the quiet one")
        << QByteArray("[Typeloom]\nVersion=4.0.0\nNotice=loud") << "4.0.0" << menu;
    // 21 * 100000000 + 4748 * 10000 + 3647 = 2147483647, the largest qint32.
    QTest::newRow("largest that packs")
        << QByteArray("[Typeloom]\nVersion=21.4748.3647") << "21.4748.3647" << menu;
    QTest::newRow("another program only")
        << QByteArray("[Glyphrun]\nVersion=9.0.0\n") << QString() << menu;
    QTest::newRow("no version") << QByteArray("[Typeloom]\nNotice=message\n") << QString() << menu;
    QTest::newRow("two parts") << QByteArray("[Typeloom]\nVersion=3.9\n") << QString() << menu;
    QTest::newRow("four parts") << QByteArray("[Typeloom]\nVersion=3.9.1.0\n") << QString() << menu;
    // Packed, 3.10000.0 would be 300000000 + 100000000 = 400000000, the same number as 4.0.0, so a
    // minor part this long has to be refused.
    QTest::newRow("minor of five digits, which packing cannot tell apart")
        << QByteArray("[Typeloom]\nVersion=3.10000.0\n") << QString() << menu;
    // The sum would be 2147483648, which no longer fits a qint32. It must be refused rather than
    // wrap to a negative number.
    QTest::newRow("one past what packs")
        << QByteArray("[Typeloom]\nVersion=21.4748.3648\n") << QString() << menu;
    QTest::newRow("negative") << QByteArray("[Typeloom]\nVersion=-3.9.1\n") << QString() << menu;
    QTest::newRow("letters") << QByteArray("[Typeloom]\nVersion=3.9.x\n") << QString() << menu;
    // A server can answer with an error page in place of the file; with no section for the program
    // in it, the result is the same as for an empty file.
    QTest::newRow("a web page") << QByteArray("<!DOCTYPE html><html><body>Not found</body></html>")
                                << QString() << menu;
    QTest::newRow("empty") << QByteArray() << QString() << menu;
}

void TestCompany::parsesUpdateInformation() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, version);
    QFETCH(int, notice);

    const std::optional<UpdateInformation> information = parseUpdateInformation(bytes, kProgram);
    // A missing result is turned into an empty string, so one comparison covers both outcomes: a
    // refused file with a version expected, and an accepted one with none expected.
    QCOMPARE(information ? information->versionText() : QString(), version);
    if (information)
        QCOMPARE(int(information->notice), notice);
}

void TestCompany::sourceOfAddress_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("where"); // local file or URL

    using Kind = UpdateSource::Kind;
    QTest::newRow("none") << "" << int(Kind::None) << "";
    QTest::newRow("blanks") << "  " << int(Kind::None) << "";
    QTest::newRow("path") << "/srv/updates/typeloom.ini" << int(Kind::LocalFile)
                          << "/srv/updates/typeloom.ini";
    // A file address is converted to a path, so %20 becomes a space.
    QTest::newRow("file address") << "file:///srv/up%20dates/t.ini" << int(Kind::LocalFile)
                                  << "/srv/up dates/t.ini";
    QTest::newRow("https") << "https://updates.example/typeloom.ini" << int(Kind::Remote)
                           << "https://updates.example/typeloom.ini";
    // QUrl puts the scheme in lower case, so the capitals are gone from the expected address too.
    QTest::newRow("HTTPS in capitals")
        << "HTTPS://updates.example/t.ini" << int(Kind::Remote) << "https://updates.example/t.ini";
    // Only https counts as remote. Plain http, ftp, an https address without a host and a relative
    // path all end as Unsupported, with nothing to read from.
    QTest::newRow("plain http") << "http://updates.example/t.ini" << int(Kind::Unsupported) << "";
    QTest::newRow("https without host") << "https:///t.ini" << int(Kind::Unsupported) << "";
    QTest::newRow("relative path") << "updates/t.ini" << int(Kind::Unsupported) << "";
    QTest::newRow("ftp") << "ftp://updates.example/t.ini" << int(Kind::Unsupported) << "";
}

void TestCompany::sourceOfAddress() {
    QFETCH(QString, address);
    QFETCH(int, kind);
    QFETCH(QString, where);

    const UpdateSource source(address);
    QCOMPARE(int(source.kind()), kind);
    // url() is compared for Remote alone. The other kinds go through localFile(), which must be
    // empty for None and Unsupported.
    QCOMPARE(source.kind() == UpdateSource::Kind::Remote ? source.url().toString()
                                                         : source.localFile(),
             where);
}

void TestCompany::checkVersionAgainstFiles_data() {
    QTest::addColumn<QString>("address"); // "@name": the fixture file of that name
    QTest::addColumn<QString>("cached");  // fixture kept from an earlier download
    QTest::addColumn<QStringList>("notices");

    const QString quiet = QStringLiteral("quiet");
    const QString announced = QStringLiteral("announced");
    const QString mmr = QStringLiteral("MMR 3.9.1");
    // The three newer files differ in the notice they ask for. Each raises the MMR signal; the
    // quiet one adds nothing, the message adds the packed number, and the updater adds the check
    // signal.
    QTest::newRow("newer, quietly") << "@newer.ini"
                                    << "" << QStringList{mmr, announced};
    QTest::newRow("newer, with a message")
        << "@newer-message.ini"
        << "" << QStringList{mmr, u"available 300090001"_s, announced};
    QTest::newRow("newer, with the updater") << "@newer-updater.ini"
                                             << "" << QStringList{mmr, u"check"_s, announced};
    QTest::newRow("same") << "@same.ini"
                          << "" << QStringList{quiet};
    QTest::newRow("older") << "@older.ini"
                           << "" << QStringList{quiet};
    QTest::newRow("malformed") << "@malformed.ini"
                               << "" << QStringList{quiet};
    QTest::newRow("missing") << "@missing.ini"
                             << "" << QStringList{quiet};
    // The address is an existing path that is a folder, so it cannot be read as a file; the check
    // must stay quiet, as it does for a missing one.
    QTest::newRow("a folder") << TYPELOOM_TEST_DATA_DIR << "" << QStringList{quiet};
    QTest::newRow("file address")
        << QUrl::fromLocalFile(fixture(QStringLiteral("newer.ini"))).toString() << ""
        << QStringList{mmr, announced};
    // A newer copy is present here and in the next row, yet both stay quiet: the copy counts only
    // when the address is a web address.
    QTest::newRow("no address") << ""
                                << "newer.ini" << QStringList{quiet};
    QTest::newRow("unsupported address") << "http://127.0.0.1:1/update.ini"
                                         << "newer.ini" << QStringList{quiet};
    // A web address is answered from the copy of an earlier download; the
    // port is closed, so the download started for next time fails at once.
    QTest::newRow("web address, copy says newer")
        << "https://127.0.0.1:1/update.ini"
        << "newer-message.ini" << QStringList{mmr, u"available 300090001"_s, announced};
    QTest::newRow("web address, copy says same") << "https://127.0.0.1:1/update.ini"
                                                 << "same.ini" << QStringList{quiet};
    // With no earlier download there is no version to compare, so the first check of a web address
    // has nothing to announce.
    QTest::newRow("web address, no copy yet") << "https://127.0.0.1:1/update.ini"
                                              << "" << QStringList{quiet};
}

void TestCompany::checkVersionAgainstFiles() {
    QFETCH(QString, address);
    QFETCH(QString, cached);
    QFETCH(QStringList, notices);

    // The marker tells fixture names apart from real addresses: "@newer.ini" becomes the path of
    // newer.ini in the updates folder, while an empty or https address passes through unchanged.
    if (address.startsWith(u'@'))
        address = fixture(address.mid(1));
    setUpdateAddress(address);
    // QFile::copy refuses to overwrite, so this relies on the empty folder that init has just
    // made.
    if (!cached.isEmpty())
        QVERIFY(QFile::copy(fixture(cached), cacheFile()));
    QCOMPARE(check(), notices);
}

void TestCompany::checkVersionNeverWaitsOnTheNetwork() {
    // A server that takes the connection and never answers: the check
    // answers from the copy on disk and returns, with the download still
    // waiting in the background.
    LocalWebServer silent(LocalWebServer::Mode::Silent);
    QVERIFY(silent.isListening());
    setUpdateAddress(silent.url().toString());
    QVERIFY(QFile::copy(fixture(QStringLiteral("newer.ini")), cacheFile()));

    QCOMPARE(check(), QStringList({u"MMR 3.9.1"_s, u"announced"_s}));
    // No connection has been seen when the check returns, so its answer came from the copy. The
    // wait below runs the event loop, which lets the background download reach the server.
    QCOMPARE(silent.connectionCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(silent.connectionCount(), 1, 30000);
    // While the server stays silent, the pending download must leave the existing copy as it was.
    QCOMPARE(testFiles::readBytes(cacheFile()),
             testFiles::readBytes(fixture(QStringLiteral("newer.ini"))));
}

void TestCompany::downloadRefreshesTheCopyForTheNextCheck() {
    LocalWebServer server(LocalWebServer::Mode::Answer,
                          testFiles::readBytes(fixture(QStringLiteral("newer-message.ini"))));
    QVERIFY(server.isListening());
    setUpdateAddress(server.url().toString());
    QVERIFY(QFile::copy(fixture(QStringLiteral("same.ini")), cacheFile()));

    // The first check still sees version 3.8.0 in the old copy, although the server already offers
    // a newer one.
    QCOMPARE(check(), QStringList{u"quiet"_s});
    // Polls the file itself, as the component is gone by now and offers no signal to wait for. The
    // comparison is of whole contents, so a partly written copy does not end the wait.
    QTRY_COMPARE_WITH_TIMEOUT(testFiles::readBytes(cacheFile()),
                              testFiles::readBytes(fixture(QStringLiteral("newer-message.ini"))),
                              30000);
    // Counted before the second check, which starts a download of its own.
    QCOMPARE(server.connectionCount(), 1);
    QCOMPARE(check(), QStringList({u"MMR 3.9.1"_s, u"available 300090001"_s, u"announced"_s}));
}

void TestCompany::downloadKeepsTheCopyWhenItFails_data() {
    QTest::addColumn<int>("server"); // -1: none listening on the port
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("error");

    const int answer = int(LocalWebServer::Mode::Answer);
    QTest::newRow("malformed answer")
        << answer << testFiles::readBytes(fixture(QStringLiteral("malformed.ini")))
        << "names no version of Typeloom";
    // The body opens with a valid section naming 3.9.1, followed by 70 * 1024 = 71680 semicolons.
    // Its size is thus the sole reason to refuse it.
    QTest::newRow("answer too large")
        << answer << QByteArray("[Typeloom]\r\nVersion=3.9.1\r\n") + QByteArray(70 * 1024, ';')
        << "too large";
    QTest::newRow("server never answers")
        << int(LocalWebServer::Mode::Silent) << QByteArray() << "did not answer in time";
    QTest::newRow("nothing listening") << -1 << QByteArray() << "could not be read";
}

void TestCompany::downloadKeepsTheCopyWhenItFails() {
    QFETCH(int, server);
    QFETCH(QByteArray, body);
    QFETCH(QString, error);

    std::unique_ptr<LocalWebServer> web;
    // Used when no server is started: nothing is expected to listen on port 1 of this machine, so
    // the connection is refused.
    QUrl url(QStringLiteral("https://127.0.0.1:1/update.ini"));
    if (server >= 0) {
        web = std::make_unique<LocalWebServer>(LocalWebServer::Mode(server), body);
        url = web->url();
    }
    QVERIFY(QFile::copy(fixture(QStringLiteral("same.ini")), cacheFile()));

    QObject owner;
    // The 500 ms is the time the download allows for an answer, which keeps the row with the
    // silent server short. The 30 seconds below is just the limit for the test's own wait.
    UpdateDownload *download = UpdateDownload::start(url, kProgram, cacheFile(), &owner, 500ms);
    // The spy is attached after the start, so finished must come later through the event loop; a
    // signal raised inside start() would be missed.
    QSignalSpy finished(download, &UpdateDownload::finished);
    QVERIFY(finished.wait(30000));
    const UpdateRead result = finished.at(0).at(0).value<UpdateRead>();
    QVERIFY(!result.information);
    // Looks for a fragment of the message, so the wording around it may change; the full text is
    // printed when the check fails.
    QVERIFY2(result.error.contains(error), qPrintable(result.error));
    QCOMPARE(testFiles::readBytes(cacheFile()),
             testFiles::readBytes(fixture(QStringLiteral("same.ini"))));
}

void TestCompany::loadInformation_data() {
    QTest::addColumn<QByteArray>("settings"); // null: no settings file; "/": a folder
    QTest::addColumn<QStringList>("values");  // web, author, support, similar web, tooltip
    QTest::addColumn<bool>("loaded");

    // The built-in values, expected wherever the [Company] section gives no value of its own. The
    // order matches the list built in the test.
    const QStringList ours{u"https://www.corvane.example/"_s, u"author@corvane.example"_s,
                           u"support@corvane.example"_s, u"https://www.corvane.example/programs/"_s,
                           u"More programs from Corvane Software"_s};
    QTest::newRow("no settings file") << QByteArray() << ours << true;
    // A file that exists but cannot be read makes the call return false, while a missing file
    // counts as success. The built-in values are in place either way.
    QTest::newRow("settings file cannot be read") << QByteArray("/") << ours << false;
    // WebAddress stands under [Addresses] here, and must be ignored because only the [Company]
    // section supplies these values.
    QTest::newRow("other sections only")
        << QByteArray("[Settings]\r\nvscVS=20\r\n[Addresses]\r\nWebAddress=https://x.example/\r\n")
        << ours << true;
    QTest::newRow("overridden")
        << QByteArray("[company]\r\nwebaddress=https://w.example/\r\nAuthorAddress=a@w.example\r\n"
                      "SupportAddress=s@w.example\r\nSimilarWebAddress=https://w.example/sim\r\n"
                      "SimilarToolTip=Sim\r\n")
        << QStringList{u"https://w.example/"_s, u"a@w.example"_s, u"s@w.example"_s,
                       u"https://w.example/sim"_s, u"Sim"_s}
        << true;
    // A key that is present but blank empties its value; a key that is absent keeps the built-in
    // one. The last two entries therefore stay as they were.
    QTest::newRow("blanked out")
        << QByteArray("[Company]\r\nWebAddress=\r\nAuthorAddress=\r\nSupportAddress=\r\n")
        << QStringList{QString(), QString(), QString(), ours[3], ours[4]} << true;
}

void TestCompany::loadInformation() {
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, values);
    QFETCH(bool, loaded);
    // A folder made at the settings path cannot be opened as a file, which forces the read to
    // fail. A null array writes nothing at all, leaving the path absent.
    if (settings == "/")
        QVERIFY(QDir().mkdir(globals::sSettingsFile));
    else if (!settings.isNull())
        QVERIFY(testFiles::writeBytes(globals::sSettingsFile, settings));

    const auto company = ComponentFactory::instance().create<clsCompany>();
    QVERIFY(company);
    // Empty before loading, so the values compared below must come from LoadInformation.
    QVERIFY(company->CompanyWebAddress().isEmpty());
    QCOMPARE(company->LoadInformation(QStringLiteral("PersonalCompanyInformation"), kProgram, true),
             loaded);
    QCOMPARE((QStringList{company->CompanyWebAddress(), company->AuthorAddress(),
                          company->SupportAddress(), company->SimilarWebAddress(),
                          company->SimilarToolTip()}),
             values);
    // Holds in every row, including the one whose settings cannot be read.
    QVERIFY(!company->SimilarIcon().isNull());
}

void TestCompany::similarIconFromSettings() {
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString picture = m_storage->filePath(QStringLiteral("similar.png"));
    QVERIFY(red.save(picture));
    // Each call rewrites the settings and creates a new component, so the second picture is not
    // affected by the first. The icon is drawn at 8 by 8, the size of the test picture.
    const auto iconFor = [](const QString &file) {
        testFiles::writeBytes(globals::sSettingsFile,
                              "[Company]\r\nSimilarIcon=" + file.toUtf8() + "\r\n");
        const auto company = ComponentFactory::instance().create<clsCompany>();
        company->LoadInformation(QStringLiteral("PersonalCompanyInformation"), kProgram, true);
        return company->SimilarIcon().pixmap(8, 8).toImage();
    };
    // PNG is lossless and the picture is one solid colour, so the pixel can be compared exactly.
    QCOMPARE(QColor(iconFor(picture).pixel(4, 4)), QColor(Qt::red));
    // A picture that cannot be read gives the maker's own.
    const QImage drawn = iconFor(m_storage->filePath(QStringLiteral("missing.png")));
    QVERIFY(!drawn.isNull());
    QCOMPARE_NE(QColor(drawn.pixel(4, 4)), QColor(Qt::red));
}

QTEST_MAIN(TestCompany)
#include "tst_company.moc"
