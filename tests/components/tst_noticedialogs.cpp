// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/aboutpanel.h"
#include "components/clsabout.h"
#include "components/clsrenewer.h"
#include "components/componentfactory.h"
#include "components/linkbutton.h"
#include "components/renewer.h"
#include "core/globals.h"
#include "storage/testfiles.h"
#include "support/localwebserver.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

using namespace Typeloom;

namespace {
// TYPELOOM_TEST_DATA_DIR must be defined as a string literal by the build, because it is joined to
// the rest at compile time.
QString fixture(const QString &name) {
    return QStringLiteral(TYPELOOM_TEST_DATA_DIR "/updates/") + name;
}

// Takes the addresses that the dialogs hand to the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Kept in the order of opening, repeats included, so tests can compare the whole list.
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices calls this through its name "open", so it has to stay a slot with a single
    // QUrl parameter; renaming it would break the handlers without a compile error.
    void open(const QUrl &url) { opened.append(url); }
};

// isVisibleTo() asks whether the label would show if the dialog did, so this also works on dialogs
// that are never shown. A missing label and a hidden one both give "(none)".
QString labelText(const QWidget &dialog, const QString &name) {
    const auto *label = dialog.findChild<QLabel *>(name);
    return label && label->isVisibleTo(&dialog) ? label->text() : u"(none)"_s;
}

// Runs `inspect` on the modal dialog once it is up, then lets it go.
void whenModal(std::function<void(QDialog &)> inspect) {
    // The timer fires only once an event loop runs, which here is the loop of the modal dialog.
    // Call whenModal() before the blocking call. If no dialog is up by then, `inspect` is skipped,
    // and the caller's variables keep their starting values, which its checks then reject.
    QTimer::singleShot(0, qApp, [inspect] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // For a look at the dialogs: TYPELOOM_SCREENSHOTS names a folder.
        const QString shots = qEnvironmentVariable("TYPELOOM_SCREENSHOTS");
        if (!shots.isEmpty())
            dialog->grab().save(shots + u'/' + dialog->objectName() + u".png"_s);
        // Inspection comes first, because closing the dialog ends its loop and lets the blocked
        // test continue.
        inspect(*dialog);
        dialog->close();
    });
}

// The contrast ratio of the accessibility guidelines, reckoned here on its own.
double contrast(const QColor &a, const QColor &b) {
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark palette as dark desktop themes have it, with a link colour that
// does not stand out enough from its background by itself.
QPalette darkPalette() {
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Link, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::Shadow, Qt::black);
    return dark;
}

void fillAbout(clsAbout &about, const QString &address) {
    about.AuthorCaption = u"Author:"_s;
    about.SupportCaption = u"Support:"_s;
    about.SupportToAddress = address.isEmpty() ? QString() : u"help@"_s + address;
    about.MailToAddress = address.isEmpty() ? QString() : u"me@"_s + address;
    about.MailToSubject = u"Typeloom"_s;
    about.ProgramCopyWrite = u"Copyright © 2012–2026"_s;
    about.ProgramLicense = u"License: GNU General Public License, version 3 or later"_s;
    about.TitleName = u"Typeloom"_s;
    about.Versional = u"Version: 3.8.0"_s;
    about.WebAddress = address.isEmpty() ? QString() : u"https://www."_s + address + u'/';
    about.WebAddressShadowColor = 255;
    about.WebAddressForeColor = 16711680;
    about.YourCompanyName = u"Corvane Software © 2004–2026"_s;
    about.SimilarProgramToolTip = address.isEmpty() ? QString() : u"Others"_s;
    about.SimilarProgramWebAddress = address.isEmpty() ? QString() : u"https://more."_s + address;
}
} // namespace

class TestNoticeDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void aboutShowsItsValues();
    void aboutLinksOpenTheirAddresses();
    void aboutLeavesOutLinksWithoutAddress();
    void aboutSaysWhenNoProgramOpensALink();
    void aboutIsModalOverTheWindow();
    void webLinkReadsOnEitherPalette_data();
    void webLinkReadsOnEitherPalette();

    void renewerTellsWhatItFinds_data();
    void renewerTellsWhatItFinds();
    void renewerOffersTheWebPage();
    void renewerGivesUpOnATricklingServer();
    void renewerShowsItsWholeStatus_data();
    void renewerShowsItsWholeStatus();
    void renewerIsModalAndNeverEndsTheProgram();

private:
    UrlRecorder m_urls;
    // Receives the cached update file of the web row and lasts for the whole run, not just for one
    // row.
    QTemporaryDir m_storage;
};

// The certificate has to be trusted before the web row connects, and the storage path set before a
// dialog caches anything.
void TestNoticeDialogs::initTestCase() {
    LocalWebServer::trustFixtureCertificate();
    globals::sStoragePath = m_storage.path();
    for (const QString &scheme : {u"mailto"_s, u"https"_s})
        QDesktopServices::setUrlHandler(scheme, &m_urls, "open");
}

void TestNoticeDialogs::cleanup() {
    m_urls.opened.clear();
    // aboutSaysWhenNoProgramOpensALink() removes this handler. Restoring it here works even if
    // that test fails halfway.
    QDesktopServices::setUrlHandler(u"https"_s, &m_urls, "open");
}

// The handlers point to m_urls, a member of this object, so they are removed before it is
// destroyed.
void TestNoticeDialogs::cleanupTestCase() {
    for (const QString &scheme : {u"mailto"_s, u"https"_s})
        QDesktopServices::unsetUrlHandler(scheme);
}

void TestNoticeDialogs::aboutShowsItsValues() {
    AboutPanel about;
    fillAbout(about, u"corvane.example"_s);
    const AboutDialog dialog(about, QIcon());

    QCOMPARE(dialog.windowTitle(), u"About Typeloom"_s);
    const QStringList texts{labelText(dialog, u"lblTitle"_s),  labelText(dialog, u"lblVersion"_s),
                            labelText(dialog, u"lblRights"_s), labelText(dialog, u"lblLicense"_s),
                            labelText(dialog, u"lblAuthor"_s), labelText(dialog, u"lblSupport"_s),
                            labelText(dialog, u"lblCompany"_s)};
    QCOMPARE(texts, QStringList({u"Typeloom"_s, u"Version: 3.8.0"_s, u"Copyright © 2012–2026"_s,
                                 u"License: GNU General Public License, version 3 or later"_s,
                                 u"Author:"_s, u"Support:"_s, u"Corvane Software © 2004–2026"_s}));
    QCOMPARE(dialog.authorLink()->text(), u"me@corvane.example"_s);
    QCOMPARE(dialog.supportLink()->text(), u"help@corvane.example"_s);
    QCOMPARE(dialog.webLink()->text(), u"https://www.corvane.example/"_s);
    // 0x00BBGGRR: the web address is blue over a red shadow.
    QCOMPARE(dialog.webLink()->textColor(), QColor(0, 0, 255));
    QCOMPARE(dialog.webLink()->shadowColor(), QColor(255, 0, 0));
    QCOMPARE(dialog.similarLink()->text(), u"Others"_s);
    QCOMPARE(dialog.similarLink()->toolTip(), u"Others"_s);
    QCOMPARE(dialog.authorLink()->accessibleName(), u"me@corvane.example"_s);
}

void TestNoticeDialogs::aboutLinksOpenTheirAddresses() {
    AboutPanel about;
    fillAbout(about, u"corvane.example"_s);
    about.MailToSubject = u"Typeloom & more"_s;
    const AboutDialog dialog(about, QIcon());

    // The click order must match the order of the expected list below.
    for (LinkButton *link :
         {dialog.authorLink(), dialog.supportLink(), dialog.webLink(), dialog.similarLink()})
        link->click();
    // Both mail links carry the subject. Its ampersand must arrive as %26, since a bare one would
    // end the subject and begin another query field.
    QCOMPARE(m_urls.opened,
             QList<QUrl>({QUrl(u"mailto:me@corvane.example?subject=Typeloom %26 more"_s),
                          QUrl(u"mailto:help@corvane.example?subject=Typeloom %26 more"_s),
                          QUrl(u"https://www.corvane.example/"_s),
                          QUrl(u"https://more.corvane.example"_s)}));
    QCOMPARE(QUrlQuery(m_urls.opened.at(0)).queryItemValue(u"subject"_s, QUrl::FullyDecoded),
             u"Typeloom & more"_s);
}

void TestNoticeDialogs::aboutLeavesOutLinksWithoutAddress() {
    AboutPanel about;
    fillAbout(about, QString());
    const AboutDialog dialog(about, QIcon());

    // A link without an address gets no button at all, so its accessor returns null; code that
    // uses these accessors has to allow for that.
    QVERIFY(!dialog.authorLink() && !dialog.supportLink() && !dialog.webLink() &&
            !dialog.similarLink());
    // The caption is set, but it is hidden along with its missing link.
    QCOMPARE(labelText(dialog, u"lblAuthor"_s), u"(none)"_s);
    QCOMPARE(labelText(dialog, u"lblSupport"_s), u"(none)"_s);
    QCOMPARE(labelText(dialog, u"lblVersion"_s), u"Version: 3.8.0"_s);
}

void TestNoticeDialogs::aboutSaysWhenNoProgramOpensALink() {
    // With no handler of its own the test platform opens nothing, as a
    // desktop without a browser would.
    QDesktopServices::unsetUrlHandler(u"https"_s);
    AboutPanel about;
    fillAbout(about, u"corvane.example"_s);
    AboutDialog dialog(about, QIcon());
    dialog.show();

    // The status line must stay hidden until a link has failed to open.
    QCOMPARE(labelText(dialog, u"lblStatus"_s), u"(none)"_s);
    dialog.webLink()->click();
    QCOMPARE(labelText(dialog, u"lblStatus"_s),
             u"No program on this computer opens https://www.corvane.example/."_s);
}

void TestNoticeDialogs::aboutIsModalOverTheWindow() {
    QWidget window;
    window.show();
    const auto about = ComponentFactory::instance().create<clsAbout>();
    QVERIFY(about);
    fillAbout(*about, u"corvane.example"_s);
    // This becomes the parent of the dialog, so it has to be set before the dialog is shown.
    about->gm_Me_Passer = &window;

    // In a plain red icon the middle pixel is red at any size, so one pixel shows whether the
    // dialog displays the icon it was given.
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QString title;
    QWidget *parent = nullptr;
    bool iconShown = false;
    whenModal([&](QDialog &dialog) {
        title = dialog.windowTitle();
        parent = dialog.parentWidget();
        const QPixmap shown = dialog.findChild<QLabel *>(u"imgIcon"_s)->pixmap();
        iconShown = !shown.isNull() && QColor(shown.toImage().pixel(8, 8)) == QColor(Qt::red);
    });
    // Blocks until whenModal() closes the dialog, so the variables its lambda holds by reference
    // are still alive when it runs.
    about->ShowSplashScreen(1, QIcon(red));
    QCOMPARE(title, u"About Typeloom"_s);
    QCOMPARE(parent, &window);
    QVERIFY(iconShown);
}

void TestNoticeDialogs::webLinkReadsOnEitherPalette_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The web address as drawn: in a light palette blue over a red shadow that
// falls softly behind it, not a sharp red copy that fringes the letters; in a
// dark palette the palette's link colour, light enough to read.
void TestNoticeDialogs::webLinkReadsOnEitherPalette() {
    QFETCH(bool, dark);
    AboutPanel about;
    fillAbout(about, u"corvane.example"_s);
    AboutDialog dialog(about, QIcon());
    const QPalette palette = dark ? darkPalette() : QApplication::style()->standardPalette();
    dialog.setPalette(palette);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const LinkButton *link = dialog.webLink();
    const QImage drawn =
        dialog.grab(link->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    const QColor background = palette.color(QPalette::Window);

    int textPixels = 0, shadowPixels = 0, sharpShadowPixels = 0;
    const QColor text = link->textColor();
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            textPixels += pixel == text;
            const int redness = pixel.red() - std::max(pixel.green(), pixel.blue());
            shadowPixels += redness > 30;
            sharpShadowPixels += redness > 200;
        }
    }
    QVERIFY2(textPixels > 20, qPrintable(QString::number(textPixels)));
    QVERIFY2(contrast(text, background) >= 4.5,
             qPrintable(u"%1 on %2"_s.arg(text.name(), background.name())));
    if (dark) {
        // The link colour's own hue, only lighter.
        QCOMPARE(text.hslHue(), palette.color(QPalette::Link).hslHue());
        QCOMPARE(shadowPixels, 0);
    } else {
        QCOMPARE(text, QColor(0, 0, 255));
        QVERIFY2(shadowPixels > 20, qPrintable(QString::number(shadowPixels)));
        QVERIFY2(sharpShadowPixels == 0, qPrintable(QString::number(sharpShadowPixels)));
    }
}

void TestNoticeDialogs::renewerTellsWhatItFinds_data() {
    QTest::addColumn<QString>("address"); // "@name": that fixture; "web:name": served over https
    QTest::addColumn<QString>("available");
    QTest::addColumn<QString>("status");

    QTest::newRow("newer") << "@newer.ini"
                           << "3.9.1"
                           << "Typeloom 3.9.1 is available. Typeloom does not install updates "
                              "itself: get the new version from its web page or through your "
                              "system's package manager.";
    // The installed version is 3.8.0 in all rows. An equal or older version gives the same
    // message, but the version found is still displayed.
    QTest::newRow("same") << "@same.ini"
                          << "3.8.0"
                          << "You have the newest version of Typeloom.";
    QTest::newRow("older") << "@older.ini"
                           << "3.7.12"
                           << "You have the newest version of Typeloom.";
    QTest::newRow("malformed") << "@malformed.ini"
                               << "unknown"
                               << fixture(u"malformed.ini"_s) + u" names no version of Typeloom."_s;
    QTest::newRow("missing") << "@missing.ini"
                             << "unknown" << fixture(u"missing.ini"_s) + u" cannot be read."_s;
    QTest::newRow("no address")
        << ""
        << "unknown"
        << "No address for update information is set, so Typeloom cannot tell whether a newer "
           "version exists. To look for newer versions, set UpdateInformation in the "
           "[Addresses] section of Settings.ini.";
    // Refused because of its scheme, so this row needs no server.
    QTest::newRow("plain http") << "http://updates.example/t.ini"
                                << "unknown"
                                << "The update information address http://updates.example/t.ini "
                                   "is neither an https:// address, a file:// address nor a path "
                                   "from the root.";
    QTest::newRow("web, newer") << "web:newer-updater.ini"
                                << "3.9.1"
                                << "Typeloom 3.9.1 is available. Typeloom does not install "
                                   "updates itself: get the new version from its web page or "
                                   "through your system's package manager.";
    // Nothing is expected to listen on port 1, so the connection is refused at once. In a full run
    // the row before has already left a cache file in m_storage, and the result must still be
    // "unknown" instead of coming from that file.
    QTest::newRow("web, nothing listening")
        << "https://127.0.0.1:1/update.ini"
        << "unknown"
        << "https://127.0.0.1:1/update.ini could not be read: Connection refused";
}

void TestNoticeDialogs::renewerTellsWhatItFinds() {
    QFETCH(QString, address);
    QFETCH(QString, available);
    QFETCH(QString, status);

    // Declared before the dialog so that it is destroyed after it and can answer as long as the
    // dialog may ask.
    std::unique_ptr<LocalWebServer> server;
    if (address.startsWith(u'@')) {
        // "@newer.ini" loses one character here, and "web:newer-updater.ini" loses four below,
        // which leaves the fixture name in both cases.
        address = fixture(address.mid(1));
    } else if (address.startsWith(u"web:")) {
        server = std::make_unique<LocalWebServer>(LocalWebServer::Mode::Answer,
                                                  testFiles::readBytes(fixture(address.mid(4))));
        address = server->url().toString();
    }
    // 300080000 is the installed version as a number, which the dialog must show as 3.8.0.
    const RenewerDialog dialog(address, u"https://www.corvane.example/typeloom/"_s, u"Typeloom"_s,
                               u"Typeloom"_s, 300080000, QIcon());
    // The answer may arrive later through the event loop. This keeps events running and goes on as
    // soon as the dialog has settled; the 30 seconds are only the upper limit.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isSettled(), 30000);
    QCOMPARE(labelText(dialog, u"lblInstalled"_s), u"3.8.0"_s);
    QCOMPARE(labelText(dialog, u"lblAvailable"_s), available);
    QCOMPARE(labelText(dialog, u"lblStatus"_s), status);
    // The served file must be cached byte for byte. The fixture name is fixed because a single row
    // uses the server, so another web row with a different file would need its own name here.
    if (server)
        QCOMPARE(testFiles::readBytes(UpdateSource::cacheFile(globals::sStoragePath)),
                 testFiles::readBytes(fixture(u"newer-updater.ini"_s)));
}

// A server that sends a byte a second never leaves the line quiet for long,
// yet would keep the check reading for hours: the whole check has a deadline,
// and the dialog says it timed out.
void TestNoticeDialogs::renewerGivesUpOnATricklingServer() {
    LocalWebServer server(LocalWebServer::Mode::Trickle,
                          testFiles::readBytes(fixture(u"newer-updater.ini"_s)));
    QVERIFY(server.isListening());
    const RenewerDialog dialog(server.url().toString(), QString(), u"Typeloom"_s, u"Typeloom"_s,
                               300080000, QIcon(), nullptr, std::chrono::milliseconds(1500));
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isSettled(), 60000);
    QCOMPARE(
        labelText(dialog, u"lblStatus"_s),
        u"The update check timed out: %1 did not send its whole answer within 2 seconds."_s.arg(
            server.url().toDisplayString()));
    QCOMPARE(labelText(dialog, u"lblAvailable"_s), u"unknown"_s);
}

void TestNoticeDialogs::renewerShowsItsWholeStatus_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("shownFirst"); // the text comes after the dialog is shown
    QTest::newRow("newer, read at once") << fixture(u"newer.ini"_s) << false;
    QTest::newRow("no address") << QString() << false;
    QTest::newRow("newer, from the web") << u"web"_s << true;
}

// The status wraps to as many lines as it needs, and the dialog is tall
// enough for all of them, also when the text arrives while it shows.
void TestNoticeDialogs::renewerShowsItsWholeStatus() {
    QFETCH(QString, address);
    QFETCH(bool, shownFirst);
    LocalWebServer server(LocalWebServer::Mode::Answer,
                          testFiles::readBytes(fixture(u"newer-updater.ini"_s)));
    if (address == u"web"_s)
        address = server.url().toString();
    RenewerDialog dialog(address, u"https://www.corvane.example/typeloom/"_s, u"Typeloom"_s,
                         u"Typeloom"_s, 300080000, QIcon());
    if (!shownFirst)
        QVERIFY(dialog.isSettled());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isSettled(), 30000);
    auto *status = dialog.findChild<QLabel *>(u"lblStatus"_s);
    QVERIFY(status);
    // Laid out as the window system shows it, after the text came.
    QTRY_VERIFY(status->height() >= status->heightForWidth(status->width()));
    const QRect shown = status->geometry();
    QVERIFY2(dialog.rect().contains(shown),
             qPrintable(u"status %1,%2 %3x%4 in %5x%6"_s.arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(dialog.width())
                            .arg(dialog.height())));
    QVERIFY(status->heightForWidth(status->width()) > status->fontMetrics().height());
}

void TestNoticeDialogs::renewerOffersTheWebPage() {
    const RenewerDialog offering(fixture(u"newer.ini"_s), u"https://www.corvane.example/t/"_s,
                                 u"Typeloom"_s, u"Typeloom"_s, 300080000, QIcon());
    // Clicked without waiting for isSettled(). A disabled button ignores click(), so the page must
    // be on offer from the start, whatever the check finds.
    offering.findChild<QPushButton *>(u"cmdWebPage"_s)->click();
    QCOMPARE(m_urls.opened, QList<QUrl>{QUrl(u"https://www.corvane.example/t/"_s)});

    const RenewerDialog withoutPage(fixture(u"newer.ini"_s), QString(), u"Typeloom"_s,
                                    u"Typeloom"_s, 300080000, QIcon());
    // Without a page address the button still exists but is disabled, unlike the links of the
    // about dialog, which are left out.
    QVERIFY(!withoutPage.findChild<QPushButton *>(u"cmdWebPage"_s)->isEnabled());
}

void TestNoticeDialogs::renewerIsModalAndNeverEndsTheProgram() {
    QWidget window;
    window.show();
    const auto renewer = ComponentFactory::instance().create<clsRenewer>();
    QVERIFY(renewer);
    renewer->gm_Me_Passer = &window;

    QString title;
    QWidget *parent = nullptr;
    whenModal([&](QDialog &dialog) {
        title = dialog.windowTitle();
        parent = dialog.parentWidget();
    });
    qint32 version = 300080000;
    // The checks below are reached only if this call returns to the program. A newer version is on
    // offer, yet the version number passed in must stay unchanged and no update may count as
    // running.
    renewer->ShowRenewerDialog(u"typeloom"_s, fixture(u"newer.ini"_s), QString(), u"Typeloom"_s,
                               u"Typeloom"_s, version, QIcon());
    QCOMPARE(title, u"Typeloom Update"_s);
    QCOMPARE(parent, &window);
    QCOMPARE(version, 300080000);
    QVERIFY(!renewer->IsAutoUpdateInProgress());
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestNoticeDialogs)
#include "tst_noticedialogs.moc"
