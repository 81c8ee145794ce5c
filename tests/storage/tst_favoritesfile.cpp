#include "core/favoritesformat.h"
#include "storage/TestFiles.h"
#include "storage/favoritesfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace favoritesFile;

class TestFavoritesFile : public QObject {
    Q_OBJECT

private slots:
    void init();

    void parse_data();
    void parse();
    void uniqueNamesOfTheExampleFile();
    void fileBytes_data();
    void fileBytes();
    void roundTripThroughTheFile_data();
    void roundTripThroughTheFile();

    void missingOrUnreadableFile_data();
    void missingOrUnreadableFile();
    void missingListsFolderFailsTheWrite();
    void failedWriteKeepsOldFile();
    void fileExists_data();
    void fileExists();
    void filePath();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFavoritesFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFavoritesFile::parse_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("example file") << QByteArray("b\r\na\r\nA\r\n\r\nc\r\n")
                                  << QStringList{"b", "a", "A", "", "c"};
    QTest::newRow("LF only") << QByteArray("b\na\n\nc\n") << QStringList{"b", "a", "", "c"};
    QTest::newRow("CR only") << QByteArray("b\ra\r\rc\r") << QStringList{"b", "a", "", "c"};
    QTest::newRow("mixed, no final line end")
        << QByteArray("a\r\n\rb\n\r\nc") << QStringList{"a", "", "b", "", "c"};
    QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("the empty list") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("comma is part of the name")
        << QByteArray("Font, Bold\r\n") << QStringList{"Font, Bold"};
    QTest::newRow("byte order mark dropped") << QByteArray("\xEF\xBB\xBF"
                                                           "Arial\r\n")
                                             << QStringList{"Arial"};
    QTest::newRow("invalid utf-8 read as windows-1252")
        << QByteArray("Caf\xE9\r\n\x80uro\r\n") << QStringList{u"Café"_qs, u"€uro"_qs};
    QTest::newRow("utf-8 and windows-1252 lines mixed")
        << QByteArray("Caf\xC3\xA9\r\nCaf\xE9\r\n") << QStringList{u"Café"_qs, u"Café"_qs};
}

void TestFavoritesFile::parse() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(parseFavoritesText(bytes), lines);
}

void TestFavoritesFile::uniqueNamesOfTheExampleFile() {
    const QStringList lines = parseFavoritesText("b\r\na\r\nA\r\n\r\nc\r\nB\r\n\r\n");
    QCOMPARE(uniqueFavoriteNames(lines), (QStringList{"b", "a", "c"}));
    QCOMPARE(uniqueFavoriteNames({u"Ärial"_qs, u"äRIAL"_qs, u"straße"_qs}),
             (QStringList{u"Ärial"_qs, u"straße"_qs}));
}

void TestFavoritesFile::fileBytes_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("no favourites") << QStringList() << QByteArray("\r\n");
    QTest::newRow("sorted names") << QStringList{"a", "b", "c"} << QByteArray("a\r\nb\r\nc\r\n");
    QTest::newRow("utf-8") << QStringList{u"Schrift Ü 字体"_qs}
                           << QByteArray("Schrift \xC3\x9C \xE5\xAD\x97\xE4\xBD\x93\r\n");
}

void TestFavoritesFile::fileBytes() {
    QFETCH(QStringList, names);
    QFETCH(QByteArray, bytes);
    QCOMPARE(favoritesFileBytes(names), bytes);
}

void TestFavoritesFile::roundTripThroughTheFile_data() {
    QTest::addColumn<QStringList>("names");

    QTest::newRow("comma") << QStringList{"Font, Bold", "Other"};
    QTest::newRow("non-ASCII") << QStringList{u"Ümlaut Sans"_qs, u"ПТ Сериф"_qs,
                                              u"文泉驿 微米黑"_qs, u"Emoji \U0001F600"_qs,
                                              u"Caf\u00e9 \u20AC"_qs};
    QTest::newRow("1 MB line") << QStringList{"before", QString(1 << 20, u'x') + u'é', "after"};
    QTest::newRow("blanks kept") << QStringList{" padded ", "\ttab"};
    QTest::newRow("first name starts with U+FEFF") << QStringList{u"\uFEFFodd"_qs, "b"};
}

void TestFavoritesFile::roundTripThroughTheFile() {
    QFETCH(QStringList, names);

    const QString lists = m_dir->filePath(QStringLiteral("Lists"));
    QVERIFY(QDir().mkpath(lists));
    const QString path = favoritesFilePath(m_dir->path());
    QVERIFY(writeFavoritesFile(path, names));
    const std::optional<QStringList> read = readFavoritesFile(path);
    QVERIFY(read);
    QCOMPARE(*read, names);
    QCOMPARE(uniqueFavoriteNames(*read), names);
}

// A missing file reads as no favourites, so the first save creates it; a file
// that is there but cannot be read must not pass for an empty list.
void TestFavoritesFile::missingOrUnreadableFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("readable");
    QTest::newRow("missing") << "missing" << true;
    QTest::newRow("dangling link") << "link" << true;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("no read permission") << "permission" << false;
}

void TestFavoritesFile::missingOrUnreadableFile() {
    QFETCH(QString, kind);
    QFETCH(bool, readable);

    const QString path = m_dir->filePath(QStringLiteral("favorites.lst"));
    if (kind == u"link") {
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("gone")), path));
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == u"permission") {
        if (!testFiles::permissionsAreEnforced())
            QSKIP("permissions do not apply to root");
        QVERIFY(testFiles::writeBytes(path, "a\r\n"));
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    }
    const std::optional<QStringList> read = readFavoritesFile(path);
    QCOMPARE(read.has_value(), readable);
    if (read)
        QCOMPARE(*read, QStringList());
}

void TestFavoritesFile::missingListsFolderFailsTheWrite() {
    const QString path = favoritesFilePath(m_dir->path());
    QVERIFY(!writeFavoritesFile(path, {"a"}));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("Lists"))));
}

void TestFavoritesFile::failedWriteKeepsOldFile() {
    if (!testFiles::permissionsAreEnforced())
        QSKIP("permissions do not apply to root");
    const QString lists = m_dir->filePath(QStringLiteral("Lists"));
    QVERIFY(QDir().mkpath(lists));
    const QString path = favoritesFilePath(m_dir->path());
    QVERIFY(writeFavoritesFile(path, {"old"}));
    QVERIFY(QFile::setPermissions(lists, QFile::ReadOwner | QFile::ExeOwner));

    const bool written = writeFavoritesFile(path, {"new"});
    QFile::setPermissions(lists, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!written);
    QCOMPARE(testFiles::readBytes(path), QByteArray("old\r\n"));
}

void TestFavoritesFile::fileExists_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");

    QTest::newRow("file") << "file" << true;
    QTest::newRow("folder") << "folder" << true;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("below a file") << "file/below" << false;
    QTest::newRow("dangling link") << "link" << false;
}

void TestFavoritesFile::fileExists() {
    QFETCH(QString, name);
    QFETCH(bool, exists);

    QVERIFY(testFiles::writeBytes(m_dir->filePath(QStringLiteral("file")), "x"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("gone")),
                        m_dir->filePath(QStringLiteral("link"))));
    QCOMPARE(FileExists(m_dir->filePath(name)), exists);
    QVERIFY(!FileExists(QString()));
}

void TestFavoritesFile::filePath() {
    QCOMPARE(favoritesFilePath(u"/home/u/.local/share/Corvane Software/Typeloom"_qs),
             u"/home/u/.local/share/Corvane Software/Typeloom/Lists/favorites.lst"_qs);
    QCOMPARE(favoritesFilePath(u"/"_qs), u"/Lists/favorites.lst"_qs);
}

QTEST_GUILESS_MAIN(TestFavoritesFile)
#include "tst_favoritesfile.moc"
