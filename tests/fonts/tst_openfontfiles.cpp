// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/systemfonts.h"
#include "fontbackend/fontconfigcatalogue.h"
#include "fontbackend/fontconfigfontfacts.h"
#include "fontbackend/fontconfigfontfiles.h"
#include "fontbackend/fontconfiginstalledfonts.h"
#include "fontbackend/fontconfigloadcheck.h"
#include "printing/pdftools.h"
#include "support/testapp.h"
#include "window/frmtypeloom.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QRawFont>
#include <QTest>

#include <sys/stat.h>

using namespace Typeloom;
using Answer = MessageBox::Answer;

namespace {

constexpr auto kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
QString fixtureFamily() {
    return QStringLiteral("Typeloom Fx");
}

// Every occurrence of `from` in the name table's two encodings, replaced by
// a text of the same length, so that no offset in the file moves.
void rename(QByteArray &font, const QString &from, const QString &to) {
    font.replace(from.toLatin1(), to.toLatin1());
    const auto utf16 = [](const QString &text) {
        QByteArray bytes;
        for (const QChar c : text)
            bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
        return bytes;
    };
    font.replace(utf16(from), utf16(to));
}

// The fixture: DejaVu Sans under a family name that nothing installs.
QByteArray fixtureFont() {
    QFile source(QString::fromLatin1(kDejaVu));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QByteArray font = source.readAll();
    rename(font, QStringLiteral("DejaVu Sans"), fixtureFamily());
    rename(font, QStringLiteral("DejaVuSans"), QStringLiteral("TypeloomFx"));
    return font;
}

QString write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// The tests' fonts plus the user's own font folder under a data folder of
// this run's own, as the desktop's standard configuration has it.
struct UserFonts {
    QTemporaryDir home;
    UserFonts() {
        const QString fixtures = qEnvironmentVariable("FONTCONFIG_FILE");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
        // fontconfig reads "xdg" folders under every data folder, the system's
        // too, which would bring in every installed font.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(home.filePath(QStringLiteral("none"))));
        const QString conf = home.filePath(QStringLiteral("fonts.conf"));
        write(conf, QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n"
                                   "  <include>%1</include>\n"
                                   "  <dir prefix=\"xdg\">fonts</dir>\n</fontconfig>\n")
                        .arg(fixtures.toHtmlEscaped())
                        .toUtf8());
        qputenv("FONTCONFIG_FILE", QFile::encodeName(conf));
    }
    QString folder() const { return home.filePath(QStringLiteral("data/fonts")); }
};

UserFonts &userFonts() {
    static UserFonts fonts;
    return fonts;
}

} // namespace

class TestOpenFontFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void anOpenedFontIsListedPreviewedMappedAndPrinted();
    void installingKeepsTheFamilyForLaterRuns();
    void aFileOfTheSameNameIsReplacedOnlyOnYes();
    void theSameBytesAsAnInstalledFileAreSimplySelected();
    void anotherVersionShowsTheOpenedFaces();
    void filesThatAreNoFontsAreNamed_data();
    void filesThatAreNoFontsAreNamed();
    void droppedFilesAreOpened();

private:
    void start();
    QString lastMessage() const;
    void dropOnWindow(const QStringList &files);

    std::unique_ptr<SystemFonts> m_fonts;
    std::unique_ptr<TestApp> m_app;
    QTemporaryDir m_files;
    QString m_fixture;
    QString m_pdf;
};

void TestOpenFontFiles::init() {
    QDir(userFonts().folder()).removeRecursively();
    m_fixture = write(m_files.filePath(QStringLiteral("TypeloomFx.ttf")), fixtureFont());
    QVERIFY(!m_fixture.isEmpty());
    start();
}

void TestOpenFontFiles::cleanup() {
    m_app.reset();
    m_fonts.reset();
}

// A run of the program on the real fonts, as after a start.
void TestOpenFontFiles::start() {
    m_app.reset();
    m_fonts = std::make_unique<SystemFonts>();
    Services real = TestApp::realFonts(*m_fonts);
    real.installedFonts =
        std::make_unique<FontconfigInstalledFonts>(m_fonts->library(), m_fonts->qtFonts());
    real.fontFacts = std::make_unique<FontconfigFontFacts>(m_fonts->library());
    real.fontFiles = std::make_unique<FontconfigFontFiles>(m_fonts->library());
    m_app = std::make_unique<TestApp>(TestApp::Options{.qtPrinter = true, .real = std::move(real)});
    m_pdf = m_files.filePath(QStringLiteral("map.pdf"));
    m_app->pdfFileDialog().path = m_pdf;
    m_app->showStarted();
    QVERIFY(QTest::qWaitForWindowActive(&m_app->form()));
}

QString TestOpenFontFiles::lastMessage() const {
    const auto &shown = m_app->messageBox().shown();
    return shown.isEmpty() ? QString() : shown.constLast().text;
}

void TestOpenFontFiles::dropOnWindow(const QStringList &files) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &file : files)
        urls.append(QUrl::fromLocalFile(file));
    data.setUrls(urls);
    frmTypeloom &form = m_app->form();
    const QPoint at = form.fntLst->mapTo(&form, form.fntLst->rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&form, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&form, &drop);
    QVERIFY(drop.isAccepted());
}

void TestOpenFontFiles::anOpenedFontIsListedPreviewedMappedAndPrinted() {
    frmTypeloom &form = m_app->form();
    QCOMPARE(form.fntLst->findStringExact(fixtureFamily()), -1);
    m_app->app().openFontFiles({m_fixture});

    // Asked once, answered No: the family is listed for this run only.
    QCOMPARE(m_app->messageBox().shown().size(), 1);
    QCOMPARE(
        lastMessage(),
        QStringLiteral("\u201cTypeloom Fx\u201d is not installed. Install it for your account?"));
    QVERIFY(form.optSymF(Typeloom::TrueTypeFonts)->value());
    QCOMPARE(form.fntLst->text(), fixtureFamily());
    QCOMPARE(form.lblS->font().family(), fixtureFamily());
    const QString tooltip =
        form.fntLst->model()->index(form.fntLst->listIndex(), 0).data(Qt::ToolTipRole).toString();
    QVERIFY2(tooltip.contains(QStringLiteral("File: ") + m_fixture), qPrintable(tooltip));

    QTest::mouseClick(form.cmdOKC(frmTypeloom::ViewCharsButton), Qt::LeftButton);
    QVERIFY(form.fraA(frmTypeloom::MapView)->isVisible());
    QCOMPARE(form.lstChrs->font().family(), fixtureFamily());
    QTest::mouseClick(form.cmdOKC(frmTypeloom::PrintMapButton), Qt::LeftButton);
    QTRY_VERIFY(QFileInfo(m_pdf).size() > 0);
    QVERIFY2(pdftools::fonts(m_pdf).contains(QStringLiteral("TypeloomFx")),
             qPrintable(pdftools::fonts(m_pdf).join(u',')));

    // Nothing stays after the run.
    start();
    QCOMPARE(m_app->form().fntLst->findStringExact(fixtureFamily()), -1);
    QVERIFY(!QDir(userFonts().folder()).exists());
}

void TestOpenFontFiles::installingKeepsTheFamilyForLaterRuns() {
    m_app->messageBox().setAnswer(Answer::Yes);
    m_app->app().openFontFiles({m_fixture});
    const QString installed = userFonts().folder() + QStringLiteral("/TypeloomFx.ttf");
    QCOMPARE(fixtureFont(), QFileInfo::exists(installed) ? [&] {
        QFile file(installed);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }()
                                                          : QByteArray());
    // Listed at once, now from the user's folder and no longer offered.
    frmTypeloom &form = m_app->form();
    QCOMPARE(form.fntLst->text(), fixtureFamily());
    QCOMPARE(m_fonts->library().installedFaceFilesOf(fixtureFamily()).constFirst().file, installed);
    QVERIFY(!m_fonts->library().isOpenedFamily(fixtureFamily()));

    start();
    QVERIFY(m_app->form().fntLst->findStringExact(fixtureFamily()) >= 0);
    // Opening the installed file again asks nothing.
    m_app->app().openFontFiles({m_fixture});
    QVERIFY(m_app->messageBox().shown().isEmpty());
    QCOMPARE(m_app->form().fntLst->text(), fixtureFamily());
}

void TestOpenFontFiles::aFileOfTheSameNameIsReplacedOnlyOnYes() {
    QVERIFY(QDir().mkpath(userFonts().folder()));
    const QString other = userFonts().folder() + QStringLiteral("/TypeloomFx.ttf");
    QVERIFY(!write(other, "someone else's file").isEmpty());
    start();
    m_app->messageBox().queueAnswers({Answer::Yes, Answer::No});
    m_app->app().openFontFiles({m_fixture});
    QCOMPARE(m_app->messageBox().shown().size(), 2);
    QVERIFY2(lastMessage().contains(QStringLiteral("TypeloomFx.ttf")), qPrintable(lastMessage()));
    QFile kept(other);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("someone else's file"));
    // Still listed for this run, and still offered.
    QVERIFY(m_fonts->library().isOpenedFamily(fixtureFamily()));
}

void TestOpenFontFiles::theSameBytesAsAnInstalledFileAreSimplySelected() {
    QFile source(QString::fromLatin1(kDejaVu));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString copy = write(m_files.filePath(QStringLiteral("copy.ttf")), source.readAll());
    m_app->app().openFontFiles({copy});
    QVERIFY(m_app->messageBox().shown().isEmpty());
    QCOMPARE(m_app->form().fntLst->text(), QStringLiteral("DejaVu Sans"));
    QVERIFY(!m_fonts->library().isOpenedFamily(QStringLiteral("DejaVu Sans")));
}

void TestOpenFontFiles::anotherVersionShowsTheOpenedFaces() {
    // Installed in the tests' set as Type 1; opened here as OpenType.
    const QString otf =
        QStringLiteral("/usr/share/fonts/opentype/urw-base35/NimbusRoman-Regular.otf");
    const QString family = QStringLiteral("Nimbus Roman");
    // Shown first as installed, so that Qt has the Type 1 faces already.
    frmTypeloom &form = m_app->form();
    form.optSymF(Typeloom::DeviceFonts)->setValue(true);
    form.fntLst->setListIndex(form.fntLst->findStringExact(family));
    QCOMPARE(form.lblS->font().family(), family);
    QVERIFY(QRawFont::fromFont(form.lblS->font()).fontTable("CFF ").isEmpty());

    m_app->app().openFontFiles({otf});
    QVERIFY2(lastMessage().contains(QStringLiteral("Another version is installed for all users, "
                                                   "from /usr/share/fonts/X11/Type1/")),
             qPrintable(lastMessage()));
    QCOMPARE(form.fntLst->text(), family);
    QCOMPARE(form.lblS->font().family(), family);
    // Drawn from the opened OpenType file, not the installed Type 1 one.
    QVERIFY(!QRawFont::fromFont(form.lblS->font()).fontTable("CFF ").isEmpty());
    const QList<FaceFile> shown = m_fonts->library().faceFilesOf(family);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.constFirst().file, otf);
    const QString tooltip =
        form.fntLst->model()->index(form.fntLst->listIndex(), 0).data(Qt::ToolTipRole).toString();
    QVERIFY2(tooltip.contains(QStringLiteral("File: ") + otf), qPrintable(tooltip));
    QVERIFY2(tooltip.contains(QStringLiteral("Installed file: /usr/share/fonts/X11/Type1/")),
             qPrintable(tooltip));
}

void TestOpenFontFiles::filesThatAreNoFontsAreNamed_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("text file") << "text";
    QTest::newRow("FIFO with no writer") << "fifo";
    QTest::newRow("missing") << "missing";
}

void TestOpenFontFiles::filesThatAreNoFontsAreNamed() {
    QFETCH(QString, kind);
    const QString path = m_files.filePath(QStringLiteral("notes.ttf"));
    QFile::remove(path);
    if (kind == QLatin1String("text"))
        QVERIFY(!write(path, "just some notes\n").isEmpty());
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const QStringList listed = m_app->form().fntLst->items();
    m_app->app().openFontFiles({path});
    QCOMPARE(m_app->messageBox().shown().size(), 1);
    QVERIFY2(lastMessage().startsWith(path + QStringLiteral(" cannot be opened as a font.")),
             qPrintable(lastMessage()));
    QCOMPARE(m_app->form().fntLst->items(), listed);
}

void TestOpenFontFiles::droppedFilesAreOpened() {
    const QString notes = write(m_files.filePath(QStringLiteral("notes.txt")), "notes\n");
    dropOnWindow({notes, m_fixture});
    QCOMPARE(m_app->messageBox().shown().size(), 2);
    QVERIFY(m_app->messageBox().shown().constFirst().text.startsWith(notes));
    QCOMPARE(m_app->form().fntLst->text(), fixtureFamily());
}

int main(int argc, char **argv) {
    userFonts();
    QApplication application(argc, argv);
    TestOpenFontFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_openfontfiles.moc"
