// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/fontconfighandles.h"
#include "fontbackend/fontconfiglibrary.h"
#include "fontbackend/fontfolderwalk.h"
#include "fontbackend/guardedfontscan.h"
#include "support/pipehangguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <fontconfig/fcfreetype.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Typeloom;

using Kind = FontFolderWalk::Step::Kind;

// A font folder of the user's that holds something no font file is: a pipe
// no one writes to, a link to one or to a device. fontconfig, asked to read
// such a folder while its cache is missing or out of date, opens every entry
// and stalls on the pipe for good. The program must still start, with every
// real font of that folder and of the others listed.
class TestFontFolders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void oddEntryWithoutCache_data();
    void oddEntryWithoutCache();
    void validCacheIsReadAsUsual();
    void unreadableFontIsSaid();
    void scanDescribesFacesAsFontconfig_data();
    void scanDescribesFacesAsFontconfig();

private:
    QTemporaryDir m_cache;
};

namespace {

// Reading the folders never opens the pipe: any reader of it is let go at
// once, and the test fails.
constexpr std::chrono::milliseconds kNoPatience{0};

QString dejaVuFolder() {
    return QStringLiteral("/usr/share/fonts/truetype/dejavu");
}

QString dejaVuSans() {
    return dejaVuFolder() + QStringLiteral("/DejaVuSans.ttf");
}

// The user's font folder of a test: a font at its top, one in a subfolder
// nothing odd is in, and one in a subfolder an odd entry may be put in; read
// by a configuration of its own along with the DejaVu fonts.
class UserFonts {
public:
    explicit UserFonts(const QString &cacheFolder)
        : m_previous(qgetenv("FONTCONFIG_FILE")) {
        const QDir root(folder());
        m_valid = root.mkpath(QStringLiteral("clean")) && root.mkpath(QStringLiteral("sub")) &&
                  QFile::copy(dejaVuSans(), fontAtTop()) &&
                  QFile::copy(dejaVuSans(), fontInCleanFolder()) &&
                  QFile::copy(dejaVuSans(), fontInSubfolder()) && writeConfiguration(cacheFolder);
    }

    ~UserFonts() { qputenv("FONTCONFIG_FILE", m_previous); }
    UserFonts(const UserFonts &) = delete;
    UserFonts &operator=(const UserFonts &) = delete;

    bool isValid() const { return m_valid; }
    QString folder() const { return m_dir.filePath(QStringLiteral("fonts")); }
    QString fontAtTop() const { return folder() + QStringLiteral("/Top.ttf"); }
    QString fontInCleanFolder() const { return folder() + QStringLiteral("/clean/Clean.ttf"); }
    QString fontInSubfolder() const { return folder() + QStringLiteral("/sub/Sub.ttf"); }
    QString outside(const QString &name) const { return m_dir.filePath(name); }
    QStringList fonts() const {
        return {fontAtTop(), fontInCleanFolder(), fontInSubfolder(), dejaVuSans()};
    }

private:
    bool writeConfiguration(const QString &cacheFolder) {
        const QString configuration = m_dir.filePath(QStringLiteral("fonts.conf"));
        QFile file(configuration);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n"
                                  "  <dir>%1</dir>\n  <dir>%2</dir>\n  <cachedir>%3</cachedir>\n"
                                  "</fontconfig>\n")
                       .arg(folder().toHtmlEscaped(), dejaVuFolder(), cacheFolder.toHtmlEscaped())
                       .toUtf8());
        // fontconfig reads the variable at each parse, so each library built
        // from now on reads this configuration.
        return file.error() == QFile::NoError &&
               qputenv("FONTCONFIG_FILE", QFile::encodeName(configuration));
    }

    QByteArray m_previous;
    QTemporaryDir m_dir;
    bool m_valid = false;
};

QStringList filesOf(const FontconfigLibrary &library) {
    QStringList files;
    for (qsizetype face = 0; face < library.faces().size(); ++face) {
        const QString file = QFile::decodeName(library.faces().file(face).toByteArray());
        if (!files.contains(file))
            files.append(file);
    }
    return files;
}

QStringList unlisted(const FontconfigLibrary &library, const QStringList &fonts) {
    const QStringList listed = filesOf(library);
    QStringList missing;
    for (const QString &font : fonts) {
        if (!listed.contains(font))
            missing.append(font);
    }
    return missing;
}

bool makePipe(const QString &path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// The folder's time a second on, as a change made later gives it: the clock
// files are stamped by may not have moved since the folder was read.
bool movedOn(const QString &folder) {
    const QByteArray path = QFile::encodeName(folder);
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        return false;
    struct timespec times[2] = {status.st_atim, status.st_mtim};
    ++times[1].tv_sec;
    return ::utimensat(AT_FDCWD, path.constData(), times, 0) == 0;
}

// The folders in the order the walk reads them, each with how.
QList<QPair<Kind, QString>> stepsOf(const FontFolderWalk &walk) {
    QList<QPair<Kind, QString>> steps;
    for (const FontFolderWalk::Step &step : walk.steps())
        steps.append({step.kind, QFile::decodeName(step.folder)});
    return steps;
}

} // namespace

// The caches of all cases go to one folder, so that the DejaVu folder is
// scanned once; each user folder is new, so it has no cache.
void TestFontFolders::initTestCase() {
    QVERIFY(m_cache.isValid());
}

void TestFontFolders::oddEntryWithoutCache_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("entry");
    QTest::newRow("pipe at the top") << ""
                                     << "pipe";
    QTest::newRow("pipe in a subfolder") << "sub"
                                         << "pipe";
    QTest::newRow("link to a pipe") << ""
                                    << "link to a pipe";
    QTest::newRow("link to a device") << "sub"
                                      << "link to /dev/zero";
}

void TestFontFolders::oddEntryWithoutCache() {
    QFETCH(QString, folder);
    QFETCH(QString, entry);
    const UserFonts fonts(m_cache.path());
    QVERIFY(fonts.isValid());
    const QString odd = QDir(fonts.folder()).filePath(folder).append(u"/odd.ttf");
    QVERIFY(odd.startsWith(fonts.folder() + u'/'));
    const QString pipe =
        entry == QStringLiteral("pipe") ? odd : fonts.outside(QStringLiteral("pipe"));
    const auto putOddEntry = [&] {
        if (entry == QStringLiteral("pipe"))
            return makePipe(odd);
        return QFile::link(
            entry == QStringLiteral("link to a pipe") ? pipe : QStringLiteral("/dev/zero"), odd);
    };
    // Beside the folder, for a link to lead to.
    if (pipe != odd)
        QVERIFY(makePipe(pipe));
    const PipeHangGuard guard(pipe, kNoPatience);
    QVERIFY(putOddEntry());

    // The first start.
    FontconfigLibrary library;
    QVERIFY2(!guard.released(), "reading the font folders blocked on the pipe");
    QVERIFY(library.isLoaded());
    QCOMPARE(unlisted(library, fonts.fonts()), QStringList());
    QVERIFY(!filesOf(library).contains(odd));
    QVERIFY2(library.tableError().isEmpty(), qPrintable(library.tableError()));
    QCOMPARE(library.faces().size(),
             qsizetype(3 + QDir(dejaVuFolder()).entryList(QDir::Files).size()));

    // The folder is stamped as any other: once the odd entry is gone,
    // fontconfig reads it again, and writes its cache.
    QVERIFY(QFile::remove(odd));
    QVERIFY(movedOn(QFileInfo(odd).path()));
    QVERIFY(library.bringUpToDate());
    QCOMPARE(unlisted(library, fonts.fonts()), QStringList());

    // Put back, with that cache now out of date: a reload.
    QVERIFY(putOddEntry());
    QVERIFY(movedOn(QFileInfo(odd).path()));
    QVERIFY(library.bringUpToDate());
    QVERIFY2(!guard.released(), "reloading the font folders blocked on the pipe");
    QCOMPARE(unlisted(library, fonts.fonts()), QStringList());
    QVERIFY(!filesOf(library).contains(odd));
}

// A folder whose cache is valid is never scanned: what it holds besides
// fonts does no harm, and it is read as every folder is, by fontconfig, with
// nothing listed by the program.
void TestFontFolders::validCacheIsReadAsUsual() {
    const UserFonts fonts(m_cache.path());
    QVERIFY(fonts.isValid());
    QVERIFY(FontconfigLibrary().isLoaded());
    const QByteArray folder = QFile::encodeName(fonts.folder());
    struct stat before {};
    QCOMPARE(::stat(folder.constData(), &before), 0);
    const QString pipe = fonts.folder() + QStringLiteral("/pipe.ttf");
    QVERIFY(makePipe(pipe));
    const PipeHangGuard guard(pipe, kNoPatience);
    // The folder's time as the cache recorded it: the cache stays valid.
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, folder.constData(), times, 0), 0);

    const fc::ConfigPtr rules = fc::parsedConfiguration();
    QVERIFY(rules);
    const QList<QPair<Kind, QString>> usual{{Kind::Tree, fonts.folder()},
                                            {Kind::Tree, dejaVuFolder()}};
    QCOMPARE(stepsOf(FontFolderWalk(rules.get())), usual);
    const FontconfigLibrary library;
    QVERIFY2(!guard.released(), "reading the font folders blocked on the pipe");
    QVERIFY(filesOf(library).contains(fonts.fontInSubfolder()));
}

// A font the program reads itself but the guarded open refuses is missing
// from the list: the user is told which and why. The walk reads only the
// folders on the way to the odd one; the others go to fontconfig.
void TestFontFolders::unreadableFontIsSaid() {
    const UserFonts fonts(m_cache.path());
    QVERIFY(fonts.isValid());
    const QString odd = fonts.folder() + QStringLiteral("/sub/pipe.ttf");
    QVERIFY(makePipe(odd));
    const PipeHangGuard guard(odd, kNoPatience);
    const QString large = fonts.folder() + QStringLiteral("/sub/Large.ttf");
    // Sparse: nothing of it is written.
    QFile largeFile(large);
    QVERIFY(largeFile.open(QIODevice::WriteOnly) && largeFile.resize(kMaxReadableFileSize + 1));
    largeFile.close();

    const fc::ConfigPtr rules = fc::parsedConfiguration();
    QVERIFY(rules);
    const QList<QPair<Kind, QString>> planned{
        {Kind::Files, fonts.folder()},
        {Kind::Tree, fonts.folder() + QStringLiteral("/clean")},
        {Kind::Files, fonts.folder() + QStringLiteral("/sub")},
        {Kind::Tree, dejaVuFolder()}};
    QCOMPARE(stepsOf(FontFolderWalk(rules.get())), planned);
    const FontconfigLibrary library;
    QVERIFY2(!guard.released(), "reading the font folders blocked on the pipe");
    QCOMPARE(unlisted(library, fonts.fonts()), QStringList());
    QVERIFY2(library.tableError().contains(large), qPrintable(library.tableError()));
    QVERIFY2(library.tableError().contains(QStringLiteral("It is too large")),
             qPrintable(library.tableError()));
    QVERIFY(!library.tableError().contains(odd));
}

void TestFontFolders::scanDescribesFacesAsFontconfig_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("TrueType") << dejaVuSans();
    QTest::newRow("collection") << "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    // Named instances, one of them at the default coordinates, and the
    // variable face itself.
    QTest::newRow("variable") << "/usr/share/fonts/truetype/inter-vf/Inter-roman.var.ttf";
    QTest::newRow("Windows bitmaps, several faces") << "/usr/share/wine/fonts/ssee1255.fon";
    QTest::newRow("compressed PCF") << "/usr/share/fonts/X11/75dpi/charR08.pcf.gz";
    QTest::newRow("Type 1") << "/usr/share/fonts/X11/Type1/NimbusRoman-Regular.pfb";
    QTest::newRow("no font") << "/usr/share/fonts/X11/75dpi/fonts.dir";
}

// What the program reads itself is described as fontconfig's own scan
// describes it, face for face.
void TestFontFolders::scanDescribesFacesAsFontconfig() {
    QFETCH(QString, file);
    const QByteArray path = QFile::encodeName(file);
    const fc::ConfigPtr rules = fc::parsedConfiguration();
    QVERIFY(rules);
    const fc::FontSetPtr expected(FcFontSetCreate());
    FcFreeTypeQueryAll(reinterpret_cast<const FcChar8 *>(path.constData()), -1, nullptr, nullptr,
                       expected.get());
    for (int i = 0; i < expected->nfont; ++i)
        FcConfigSubstitute(rules.get(), expected->fonts[i], FcMatchScan);

    const FreeTypeLibrary freeType;
    const fc::FontSetPtr scanned(FcFontSetCreate());
    QString refusal;
    QVERIFY2(scanFontFile(freeType, rules.get(), path, scanned.get(), &refusal),
             qPrintable(refusal));
    QCOMPARE(scanned->nfont, expected->nfont);
    for (int i = 0; i < expected->nfont; ++i)
        QVERIFY2(FcPatternEqual(scanned->fonts[i], expected->fonts[i]),
                 qPrintable(fc::stringOf(expected->fonts[i], FC_STYLE)));
}

QTEST_GUILESS_MAIN(TestFontFolders)
#include "tst_fontfolders.moc"
