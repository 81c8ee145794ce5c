// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/facefacts.h"
#include "fontbackend/fontconfigfontfacts.h"
#include "fontbackend/fontconfiglibrary.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace Typeloom;

using Format = FamilyFacts::Format;

// The tests' own font set: DejaVu (TrueType), the URW fonts as Type 1 and
// the X11 75-dpi bitmaps.
class TestFontFacts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void factsOfInstalledFamilies_data();
    void factsOfInstalledFamilies();
    void unknownFamilyHasNoFacts();
    void oddFilesAreRefusedAtOnce_data();
    void oddFilesAreRefusedAtOnce();

private:
    FontconfigLibrary m_library;
};

void TestFontFacts::factsOfInstalledFamilies_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<Format>("format");
    QTest::addColumn<int>("faces");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("licenceUrl");
    QTest::addColumn<QString>("file");
    // Of nine faces, the Book face speaks for the family, not ExtraLight or
    // Condensed, which are neither bold nor italic either.
    QTest::newRow("TrueType") << "DejaVu Sans" << Format::TrueType << 9 << "Book"
                              << "2.37"
                              << "DejaVu fonts team"
                              << "http://dejavu.sourceforge.net/wiki/index.php/License"
                              << "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    QTest::newRow("Type 1: a version, no name table")
        << "Nimbus Roman" << Format::Type1 << 4 << "Bold Italic"
        << "1.00"
        << ""
        << ""
        << "/usr/share/fonts/X11/Type1/NimbusRoman-Regular.pfb";
    QTest::newRow("bitmap") << "Charter" << Format::Bitmap << 24 << "Regular"
                            << ""
                            << ""
                            << ""
                            << "/usr/share/fonts/X11/75dpi/charR08.pcf.gz";
}

void TestFontFacts::factsOfInstalledFamilies() {
    QFETCH(QString, family);
    QFETCH(Format, format);
    QFETCH(int, faces);
    QFETCH(QString, style);
    QFETCH(QString, version);
    QFETCH(QString, vendor);
    QFETCH(QString, licenceUrl);
    QFETCH(QString, file);
    const FontconfigFontFacts facts(m_library);
    const std::optional<FamilyFacts> found = facts.factsOf(family);
    QVERIFY(found);
    QCOMPARE(found->format, format);
    QCOMPARE(found->faceCount, faces);
    QVERIFY2(found->styles.contains(style), qPrintable(found->styles.join(u',')));
    QCOMPARE(found->styles.size(),
             QSet<QString>(found->styles.cbegin(), found->styles.cend()).size());
    QCOMPARE(found->version, version);
    QCOMPARE(found->vendor, vendor);
    QCOMPARE(found->licenceUrl, licenceUrl);
    QCOMPARE(found->licence.isEmpty(), licenceUrl.isEmpty());
    QCOMPARE(found->file, file);
    // Asked again, the same facts; the case of the name does not matter.
    QCOMPARE(facts.factsOf(family.toUpper()), found);
}

void TestFontFacts::unknownFamilyHasNoFacts() {
    const FontconfigFontFacts facts(m_library);
    QVERIFY(!facts.factsOf(QStringLiteral("No Such Family")));
    QVERIFY(!facts.factsOf(QString()));
}

void TestFontFacts::oddFilesAreRefusedAtOnce_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO with no writer") << "fifo";
    QTest::newRow("device") << "/dev/zero";
    QTest::newRow("not a font") << "text";
    QTest::newRow("cut-off font") << "cut";
    QTest::newRow("missing") << "missing";
}

void TestFontFacts::oddFilesAreRefusedAtOnce() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("font.ttf"));
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind.startsWith(QLatin1Char('/'))) {
        path = kind;
    } else if (kind != QLatin1String("missing")) {
        QFile source(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kind == QLatin1String("cut") ? source.read(64) : QByteArray("not a font\n"));
    }
    // A pipe would block a plain open for good, and a device feed the reader
    // without end; both come back at once with nothing.
    const FaceFactsReader reader;
    QVERIFY(!reader.read(path, 0));
}

QTEST_GUILESS_MAIN(TestFontFacts)
#include "tst_fontfacts.moc"
