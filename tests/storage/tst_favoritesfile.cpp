// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/atomicfile.h"
#include "core/favoritesformat.h"
#include "storage/favoritesfile.h"
#include "storage/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Typeloom;
using namespace favoritesFile;
using namespace Qt::Literals::StringLiterals;

class TestFavoritesFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void parse_data();
    void parse();
    void uniqueNamesOfTheExampleFile();
    void mergeChangesOfTwoCopies_data();
    void mergeChangesOfTwoCopies();
    void fileBytes_data();
    void fileBytes();
    void roundTripThroughTheFile_data();
    void roundTripThroughTheFile();

    void missingOrUnreadableFile_data();
    void missingOrUnreadableFile();
    void emptyLinesCostNothing();
    void onlyRegularFilesAreReplaced_data();
    void onlyRegularFilesAreReplaced();
    void missingListsFolderFailsTheWrite();
    void failedWriteKeepsOldFile();
    void filePath();

private:
    // Assigning a new folder deletes the one before, together with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFavoritesFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFavoritesFile::parse_data() {
    // A line end closes a line and does not open another, so a file that ends in one gives no
    // extra entry, while two in a row give an empty line.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    // Parsing keeps the empty line and both a and A; dropping them is left to
    // uniqueFavoriteNames().
    QTest::newRow("example file") << QByteArray("b\r\na\r\nA\r\n\r\nc\r\n")
                                  << QStringList{"b", "a", "A", "", "c"};
    QTest::newRow("LF only") << QByteArray("b\na\n\nc\n") << QStringList{"b", "a", "", "c"};
    QTest::newRow("CR only") << QByteArray("b\ra\r\rc\r") << QStringList{"b", "a", "", "c"};
    // CR LF ends a, the lone CR ends an empty line, LF ends b, the next CR LF ends another empty
    // line, and c counts although nothing ends it.
    QTest::newRow("mixed, no final line end")
        << QByteArray("a\r\n\rb\n\r\nc") << QStringList{"a", "", "b", "", "c"};
    QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("empty file") << QByteArray() << QStringList();
    // One lone line end is how a list without names is written, see fileBytes_data(). Parsed, it
    // is one empty line, whereas a file of no bytes has no lines.
    QTest::newRow("the empty list") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("comma is part of the name")
        << QByteArray("Font, Bold\r\n") << QStringList{"Font, Bold"};
    // The literal is split in two because the A of Arial would otherwise be taken as a further hex
    // digit after \xBF.
    QTest::newRow("byte order mark dropped") << QByteArray("\xEF\xBB\xBF"
                                                           "Arial\r\n")
                                             << QStringList{"Arial"};
    QTest::newRow("invalid utf-8 read as windows-1252")
        << QByteArray("Caf\xE9\r\n\x80uro\r\n") << QStringList{u"Café"_qs, u"€uro"_qs};
    // The encoding is chosen for each line, not for the whole file: C3 A9 is é in UTF-8, and the
    // E9 on the next line is é in windows-1252.
    QTest::newRow("utf-8 and windows-1252 lines mixed")
        << QByteArray("Caf\xC3\xA9\r\nCaf\xE9\r\n") << QStringList{u"Café"_qs, u"Café"_qs};
}

void TestFavoritesFile::parse() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(parseFavoritesText(bytes), lines);
}

void TestFavoritesFile::uniqueNamesOfTheExampleFile() {
    const QByteArray file("b\r\na\r\nA\r\n\r\nc\r\nB\r\n\r\n");
    // Names that differ only in case count as one, the first spelling wins, and the order of the
    // file stays. So A falls to the earlier a, B to b, and the empty lines drop out.
    // favoriteNamesInText() must reach the same result straight from the bytes.
    QCOMPARE(uniqueFavoriteNames(parseFavoritesText(file)), (QStringList{"b", "a", "c"}));
    QCOMPARE(favoriteNamesInText(file), (QStringList{"b", "a", "c"}));
    // Ignoring case must work beyond ASCII too, so the second name falls to the first.
    QCOMPARE(uniqueFavoriteNames({u"Ärial"_qs, u"äRIAL"_qs, u"straße"_qs}),
             (QStringList{u"Ärial"_qs, u"straße"_qs}));
}

// One copy of the program saves what it changed into what the file holds
// after another copy saved.
void TestFavoritesFile::mergeChangesOfTwoCopies_data() {
    // onDisk is what the other copy left, loaded is what this copy once read, and current is what
    // it holds now. What differs between loaded and current is this copy's own change, and just
    // that change is applied to onDisk.
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QStringList>("current");
    QTest::addColumn<QStringList>("saved");

    QTest::newRow("other copy added, none here") << QStringList{u"DejaVu Sans"_s} << QStringList()
                                                 << QStringList() << QStringList{u"DejaVu Sans"_s};
    // B is in current but not in loaded, so it was added here. D is only on disk, so it is the
    // other copy's addition and must survive.
    QTest::newRow("both added") << QStringList{u"A"_s, u"D"_s} << QStringList{u"A"_s}
                                << QStringList{u"A"_s, u"B"_s}
                                << QStringList{u"A"_s, u"B"_s, u"D"_s};
    QTest::newRow("removed here") << QStringList{u"A"_s, u"D"_s} << QStringList{u"A"_s}
                                  << QStringList() << QStringList{u"D"_s};
    // A is in both loaded and current, so this copy changed nothing about it and the other copy's
    // removal stands.
    QTest::newRow("removed by the other copy, kept here")
        << QStringList() << QStringList{u"A"_s} << QStringList{u"A"_s} << QStringList();
    QTest::newRow("removed here, other case on disk")
        << QStringList{u"dejavu sans"_s} << QStringList{u"DejaVu Sans"_s} << QStringList()
        << QStringList();
    // The spelling already on disk is kept in place of the one added here.
    QTest::newRow("added here, already on disk in other case")
        << QStringList{u"arial"_s} << QStringList() << QStringList{u"Arial"_s}
        << QStringList{u"arial"_s};
    // Plain character order would put B2 and C before a and b, because capitals come first in
    // ASCII.
    QTest::newRow("sorted without regard to case")
        << QStringList{u"b"_s, u"C"_s} << QStringList() << QStringList{u"a"_s, u"B2"_s}
        << QStringList{u"a"_s, u"b"_s, u"B2"_s, u"C"_s};
}

void TestFavoritesFile::mergeChangesOfTwoCopies() {
    QFETCH(QStringList, onDisk);
    QFETCH(QStringList, loaded);
    QFETCH(QStringList, current);
    QFETCH(QStringList, saved);
    QCOMPARE(mergeFavoriteChanges(onDisk, loaded, current), saved);
}

void TestFavoritesFile::fileBytes_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArray>("bytes");

    // An empty list still writes one line end, so the file is never zero bytes long.
    QTest::newRow("no favourites") << QStringList() << QByteArray("\r\n");
    QTest::newRow("sorted names") << QStringList{"a", "b", "c"} << QByteArray("a\r\nb\r\nc\r\n");
    QTest::newRow("utf-8") << QStringList{u"Schrift Ü 字体"_qs}
                           << QByteArray("Schrift \xC3\x9C \xE5\xAD\x97\xE4\xBD\x93\r\n");
    // Written raw, such a name would come back as two false names.
    QTest::newRow("names with a line break left out")
        << QStringList{u"A"_s, u"New\nLine Font"_s, u"Old\rMac"_s, u"Z"_s}
        << QByteArray("A\r\nZ\r\n");
    // Once its only name is left out, the list is written just like an empty one.
    QTest::newRow("only a name with a line break")
        << QStringList{u"New\r\nLine"_s} << QByteArray("\r\n");
}

void TestFavoritesFile::fileBytes() {
    QFETCH(QStringList, names);
    QFETCH(QByteArray, bytes);
    QCOMPARE(favoritesFileBytes(names), bytes);
}

void TestFavoritesFile::roundTripThroughTheFile_data() {
    // The names must also pass uniqueFavoriteNames() unchanged, so a row may not hold an empty
    // name or two names that differ only in case. Names with a line break do not fit either, as
    // they are not written.
    QTest::addColumn<QStringList>("names");

    QTest::newRow("comma") << QStringList{"Font, Bold", "Other"};
    QTest::newRow("non-ASCII") << QStringList{u"Ümlaut Sans"_qs, u"ПТ Сериф"_qs,
                                              u"文泉驿 微米黑"_qs, u"Emoji \U0001F600"_qs,
                                              u"Caf\u00e9 \u20AC"_qs};
    // The long name has 1,048,576 times x and an é of two bytes, so its line is 1,048,578 bytes
    // before the line end. The name after it shows that reading goes on past such a line.
    QTest::newRow("1 MB line") << QStringList{"before", QString(1 << 20, u'x') + u'é', "after"};
    QTest::newRow("blanks kept") << QStringList{" padded ", "\ttab"};
    // In UTF-8 this character is the same three bytes as a byte order mark, which parsing drops at
    // the start of a file. As part of the first name it must still come back.
    QTest::newRow("first name starts with U+FEFF") << QStringList{u"\uFEFFodd"_qs, "b"};
}

void TestFavoritesFile::roundTripThroughTheFile() {
    QFETCH(QStringList, names);

    // The folder has to exist first, because writeFavoritesFile() does not create it.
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
// that is there but cannot be read must not pass for an empty list. Nothing
// but a regular file is read: a pipe would block, and a device such as
// /dev/zero would never end.
void TestFavoritesFile::missingOrUnreadableFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("readable");
    QTest::newRow("missing") << "missing" << true;
    // A link whose target is gone counts as a missing file, so it reads as an empty list and not
    // as a failure.
    QTest::newRow("dangling link") << "link" << true;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("no read permission") << "permission" << false;
    QTest::newRow("named pipe") << "pipe" << false;
    QTest::newRow("link to a named pipe") << "link to pipe" << false;
    QTest::newRow("link to a device") << "device" << false;
    QTest::newRow("larger than 64 MB") << "huge" << false;
}

void TestFavoritesFile::missingOrUnreadableFile() {
    QFETCH(QString, kind);
    QFETCH(bool, readable);

    const QString path = m_dir->filePath(QStringLiteral("favorites.lst"));
    const QString pipe = m_dir->filePath(u"pipe"_s);
    // The row "missing" matches none of these branches and leaves the folder empty.
    if (kind == u"link") {
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("gone")), path));
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == u"permission") {
        if (!testFiles::permissionsAreEnforced())
            QSKIP("permissions do not apply to root");
        QVERIFY(testFiles::writeBytes(path, "a\r\n"));
        // With write permission alone the file is there, but opening it for reading is refused.
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    } else if (kind == u"pipe") {
        QVERIFY(testFiles::makePipe(path));
    } else if (kind == u"link to pipe") {
        QVERIFY(testFiles::makePipe(pipe) && QFile::link(pipe, path));
    } else if (kind == u"device") {
        // Read as a file, this device gives no bytes and would pass for an empty list, so the
        // refusal has to come from its kind. The system's own device will do, since this test only
        // reads.
        QVERIFY(QFile::link(u"/dev/null"_s, path));
    } else if (kind == u"huge") {
        // One byte over the limit. The file begins with a valid name, so its size is what must get
        // it refused.
        QVERIFY(testFiles::makeSparseFile(path, kMaxReadableFileSize + 1, "a\r\n"));
    }
    // Has to be made before the read and live until after it. If the read blocks on opening a
    // pipe, this frees it after the default 30 seconds, and the check of has_value() then fails
    // where the test would have hung.
    const testFiles::PipeRescue rescue(QFileInfo(path).canonicalFilePath());
    const std::optional<QStringList> read = readFavoritesFile(path);
    QCOMPARE(read.has_value(), readable);
    if (read)
        QCOMPARE(*read, QStringList());
}

// Reading keeps the distinct names, not every line: the largest file read,
// all of it empty lines, costs little more than its own bytes.
void TestFavoritesFile::emptyLinesCostNothing() {
    const QString path = m_dir->filePath(QStringLiteral("favorites.lst"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray chunk(1 << 20, '\n');
        // Real line ends are written in steps of 1 MB, because the gaps of a sparse file would
        // read as zero bytes. The file stops at the limit, which is the largest size still read.
        for (qint64 written = 0; written < kMaxReadableFileSize; written += chunk.size())
            QCOMPARE(file.write(chunk), qint64(chunk.size()));
    }
    std::optional<QStringList> read;
    const qint64 growth = testFiles::peakMemoryGrowth([&] { read = readFavoritesFile(path); });
    QVERIFY(read);
    QCOMPARE(*read, QStringList());
    // A list with an entry for each line would break this bound by far: a QString takes 24 bytes
    // on 64-bit Qt 6, so 64 MB of line ends would need about 1.5 GB, against the 256 MB allowed.
    QVERIFY2(growth < 4 * kMaxReadableFileSize,
             qPrintable(u"%1 MB for a 64 MB file"_s.arg(growth >> 20)));
}

// A save replaces a regular file, or the regular file a link leads to, and
// leaves everything else as it is.
void TestFavoritesFile::onlyRegularFilesAreReplaced_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("written");
    QTest::newRow("link to a regular file") << "link" << true;
    QTest::newRow("relative link to a link to a regular file") << "chain" << true;
    QTest::newRow("named pipe") << "pipe" << false;
    QTest::newRow("link to a named pipe") << "link to pipe" << false;
    QTest::newRow("link to a device") << "device" << false;
    QTest::newRow("link to a folder") << "folder" << false;
    QTest::newRow("loop of links") << "loop" << false;
}

void TestFavoritesFile::onlyRegularFilesAreReplaced() {
    QFETCH(QString, kind);
    QFETCH(bool, written);

    const QString path = m_dir->filePath(u"favorites.lst"_s);
    // Rows that do not use this path leave it missing, and the comparison of kinds below then
    // checks that the save created nothing there.
    const QString target = m_dir->filePath(u"target"_s);
    if (kind == u"link" || kind == u"chain") {
        QVERIFY(testFiles::writeBytes(target, "old\r\n"));
        if (kind == u"link") {
            QVERIFY(QFile::link(target, path));
        } else {
            QVERIFY(QFile::link(u"target"_s, m_dir->filePath(u"middle"_s)));
            // The chain runs from favorites.lst to middle to target. The relative name must be
            // resolved from the folder the link lies in, not from the working directory of the
            // test.
            QVERIFY(::symlink("middle", QFile::encodeName(path).constData()) == 0);
        }
    } else if (kind == u"pipe") {
        QVERIFY(testFiles::makePipe(path));
    } else if (kind == u"link to pipe") {
        QVERIFY(testFiles::makePipe(target) && QFile::link(target, path));
    } else if (kind == u"device") {
        if (!testFiles::makeNullDevice(target))
            QSKIP("making a device node needs root");
        QVERIFY(QFile::link(target, path));
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkdir(target) && QFile::link(target, path));
    } else if (kind == u"loop") {
        // A link may be made before its target exists, so two links can point at each other.
        QVERIFY(QFile::link(target, path) && QFile::link(path, target));
    }
    // fileKind() does not follow links, so a save that put a regular file in place of the link
    // would show here, even in the rows where the save succeeds.
    const QString pathKind = testFiles::fileKind(path);
    const QString targetKind = testFiles::fileKind(target);

    QCOMPARE(writeFavoritesFile(path, {u"new"_s}), written);
    QCOMPARE(testFiles::fileKind(path), pathKind);
    QCOMPARE(testFiles::fileKind(target), targetKind);
    // Read at target and not through path, to show that the new content went to the file behind
    // the link.
    if (written)
        QCOMPARE(testFiles::readBytes(target), QByteArray("new\r\n"));
}

void TestFavoritesFile::missingListsFolderFailsTheWrite() {
    const QString path = favoritesFilePath(m_dir->path());
    // The save must fail and leave no trace; a folder created on the way would be caught by the
    // last check.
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
    // Without write permission on the folder no file can be created or renamed in it, yet the old
    // file itself stays writable. A save that wrote straight into the old file would therefore
    // succeed here and fail the test.
    QVERIFY(QFile::setPermissions(lists, QFile::ReadOwner | QFile::ExeOwner));

    const bool written = writeFavoritesFile(path, {"new"});
    // Restored before the checks, because a failed check returns at once and the temporary folder
    // could then not be emptied.
    QFile::setPermissions(lists, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!written);
    QCOMPARE(testFiles::readBytes(path), QByteArray("old\r\n"));
}

void TestFavoritesFile::filePath() {
    QCOMPARE(favoritesFilePath(u"/home/u/.local/share/Corvane Software/Typeloom"_qs),
             u"/home/u/.local/share/Corvane Software/Typeloom/Lists/favorites.lst"_qs);
    // The root already ends in a slash, so joining must not add a second one.
    QCOMPARE(favoritesFilePath(u"/"_qs), u"/Lists/favorites.lst"_qs);
}

QTEST_GUILESS_MAIN(TestFavoritesFile)
#include "tst_favoritesfile.moc"
