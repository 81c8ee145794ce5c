// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/fontconfigloadcheck.h"
#include "fontbackend/freetypeface.h"
#include "fontbackend/glyphcoverage.h"
#include "fonts/fontfixtures.h"

#include <QtTest>

using namespace Typeloom;

// The check made before a family is previewed, against the fixture fonts and
// against private copies that the tests damage, with Qt given only the
// window's faces at start-up as in the program: the check gives Qt the family
// and judges the faces Qt then draws.
class TestFontLoadCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void installedFamilyCanBeApplied_data();
    void installedFamilyCanBeApplied();
    void unknownFamilyIsNotInstalled_data();
    void unknownFamilyIsNotInstalled();
    void damagedFileCannotBeLoaded_data();
    void damagedFileCannotBeLoaded();
    void cutGlyphTableCannotBeRead_data();
    void cutGlyphTableCannotBeRead();
    void blankCharactersAreNoDamage_data();
    void blankCharactersAreNoDamage();
    void deletedFilesAreNotInstalled();
    void faceWithoutReadableCharacters_data();
    void faceWithoutReadableCharacters();
    void fileChangedAfterLoadIsRefused();

private:
    FontconfigLoadCheck m_check{ProgramFonts::instance().fonts().library(),
                                ProgramFonts::instance().fonts().qtFonts()};
};

void TestFontLoadCheck::installedFamilyCanBeApplied_data() {
    QTest::addColumn<QString>("family");

    QTest::newRow("TrueType") << "DejaVu Sans";
    QTest::newRow("other case") << "dejavu sans";
    QTest::newRow("symbol cmap") << "Wingdings";
    QTest::newRow("PCF, FNT and bitmap TrueType") << "Courier";
    QTest::newRow("Type 1") << "Nimbus Sans";
    // A face's second name, the one Qt lists for the condensed faces.
    QTest::newRow("width variant") << "DejaVu Sans Condensed";
    // Bitmap TrueType strikes (fixedsys.ttf, fixedsys_jp.ttf) beside .fon files
    // without readable characters, one of which fontconfig lists first; Qt draws
    // the strikes from 11 points up.
    QTest::newRow("FixedSys") << "FixedSys";
}

void TestFontLoadCheck::installedFamilyCanBeApplied() {
    QFETCH(QString, family);

    const std::optional<FontApplyError> error = m_check.loadForPreview(family);
    QVERIFY2(!error, error ? qPrintable(error->description) : "");
}

void TestFontLoadCheck::unknownFamilyIsNotInstalled_data() {
    QTest::addColumn<QString>("family");

    QTest::newRow("unknown") << "Nonexistent Grotesk";
    QTest::newRow("empty") << "";
    // fontconfig's listing would accept these; Qt or an exact name must not.
    QTest::newRow("blanks differ") << "DejaVuSans";
    QTest::newRow("foundry suffix") << "DejaVu Sans [PfEd]";
}

void TestFontLoadCheck::unknownFamilyIsNotInstalled() {
    QFETCH(QString, family);

    const std::optional<FontApplyError> error = m_check.loadForPreview(family);
    QVERIFY(error);
    QCOMPARE(error->code, int(FontApplyError::NotInstalled));
    QVERIFY2(error->description.contains(QLatin1Char('"') + family + QLatin1Char('"')),
             qPrintable(error->description));
}

void TestFontLoadCheck::damagedFileCannotBeLoaded_data() {
    QTest::addColumn<qint64>("size");

    QTest::newRow("empty") << qint64(0);
    QTest::newRow("offset table only") << qint64(12);
    QTest::newRow("cut in the table directory") << qint64(100);
    QTest::newRow("cut in the tables") << qint64(4096);
}

void TestFontLoadCheck::damagedFileCannotBeLoaded() {
    QFETCH(qint64, size);

    const InstalledFontCopy font;
    QVERIFY(font.isValid());
    QVERIFY(font.truncate(size));
    const std::optional<FontApplyError> error = m_check.loadForPreview(font.family());
    QVERIFY(error);
    QCOMPARE(error->code, int(FontApplyError::FileNotLoadable));
    QVERIFY2(error->description.contains(font.filePath()), qPrintable(error->description));
}

void TestFontLoadCheck::cutGlyphTableCannotBeRead_data() {
    QTest::addColumn<FontSource>("source");
    QTest::newRow("Latin") << DejaVuSans;
    // Judged by the characters of its own script.
    QTest::newRow("another script") << NotoSansBamum;
}

// fontconfig lists the font from its cache, the font opens, but its glyphs were
// cut off: Qt would draw blank text.
void TestFontLoadCheck::cutGlyphTableCannotBeRead() {
    QFETCH(FontSource, source);
    const InstalledFontCopy font(InstalledFontCopy::Reading::Now, source);
    QVERIFY(font.isValid());
    QVERIFY(font.cutGlyphTable());

    const std::optional<FontApplyError> error = m_check.loadForPreview(font.family());
    QVERIFY(error);
    QCOMPARE(error->code, int(FontApplyError::FileNotLoadable));
    QCOMPARE(error->description,
             QStringLiteral("The glyphs of the font file \"%1\" of the family \"%2\" cannot "
                            "be read; the file is damaged.")
                 .arg(font.filePath(), font.family()));
}

void TestFontLoadCheck::blankCharactersAreNoDamage_data() {
    QTest::addColumn<QList<char32_t>>("sample");
    QTest::addColumn<SampleGlyphs>("glyphs");
    // The no-break space, a thin space and the zero-width space (a format
    // character): DejaVu Sans maps them to glyphs without ink, as it should.
    QTest::newRow("blank characters only")
        << QList<char32_t>{0xA0, 0x2009, 0x200B} << SampleGlyphs::Shown;
    QTest::newRow("a letter among them") << QList<char32_t>{0xA0, U'A'} << SampleGlyphs::Shown;
    // Bamum, which DejaVu Sans lacks.
    QTest::newRow("none mapped") << QList<char32_t>{0xA6A0, 0xA6A1} << SampleGlyphs::NoCharacters;
}

// Only a character that should have ink and draws none shows damage; Qt and
// FreeType reading the file from its descriptor judge alike.
void TestFontLoadCheck::blankCharactersAreNoDamage() {
    QFETCH(QList<char32_t>, sample);
    QFETCH(SampleGlyphs, glyphs);
    QCOMPARE(sampleGlyphsOf(QRawFont(QString::fromLatin1(DejaVuSans.file), 16), sample), glyphs);
    const FreeTypeLibrary library;
    const FreeTypeFace face(library, GuardedFile(QString::fromLatin1(DejaVuSans.file)), 0);
    QVERIFY(face.isOpen());
    QCOMPARE(sampleGlyphsOf(face.face(), sample), glyphs);
}

// A font uninstalled while the program runs: fontconfig still lists it, its file
// is gone.
void TestFontLoadCheck::deletedFilesAreNotInstalled() {
    const InstalledFontCopy font;
    QVERIFY(font.isValid());
    QVERIFY(font.remove());

    const std::optional<FontApplyError> error = m_check.loadForPreview(font.family());
    QVERIFY(error);
    QCOMPARE(error->code, int(FontApplyError::NotInstalled));
    QVERIFY2(error->description.contains(font.family()), qPrintable(error->description));
}

void TestFontLoadCheck::faceWithoutReadableCharacters_data() {
    QTest::addColumn<QString>("family");
    // Windows .fon files, whose characters Qt cannot read, beside bitmap
    // TrueType strikes that Qt never draws: at every size it prefers a .fon
    // face (met first, or of the upright style Qt asks for).
    QTest::newRow("MS Sans Serif") << "MS Sans Serif";
    QTest::newRow("Small Fonts") << "Small Fonts";
    QTest::newRow("System") << "System";
}

// Qt would draw every character of these in another font, under their name.
void TestFontLoadCheck::faceWithoutReadableCharacters() {
    QFETCH(QString, family);
    const std::optional<FontApplyError> error = m_check.loadForPreview(family);
    QVERIFY(error);
    QCOMPARE(error->code, int(FontApplyError::NoCharacters));
    QVERIFY2(error->description.contains(QLatin1Char('"') + family + QLatin1Char('"')),
             qPrintable(error->description));
}

// Qt keeps reading a loaded font through its first copy; once the file is
// rewritten (a newer version copied over it), showing the family again could
// read past the end of the file and end the program.
void TestFontLoadCheck::fileChangedAfterLoadIsRefused() {
    const InstalledFontCopy font;
    QVERIFY(font.isValid());
    QVERIFY(!m_check.loadForPreview(font.family()));
    QVERIFY(!m_check.loadForPreview(font.family()));

    QVERIFY(font.append(16));
    const std::optional<FontApplyError> error = m_check.loadForPreview(font.family());
    QVERIFY(error);
    QCOMPARE(error->code, int(FontApplyError::FileChanged));
    QVERIFY2(error->description.contains(font.filePath()), qPrintable(error->description));
}

TYPELOOM_PROGRAM_FONTS_MAIN(TestFontLoadCheck)
#include "tst_fontloadcheck.moc"
