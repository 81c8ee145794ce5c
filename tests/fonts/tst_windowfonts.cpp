// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/fontfixtures.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

// Qt is given only the faces the window draws before QApplication exists, as in
// the program; every other family joins Qt's database when it is first shown.
class TestWindowFonts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void qtKnowsOnlyTheWindowFaces();
    void unseenFamilyPreviewsMapsAndCopies_data();
    void unseenFamilyPreviewsMapsAndCopies();
    void manyFacedFamilyKeepsItsStyles_data();
    void manyFacedFamilyKeepsItsStyles();
    void previewDrawsOnlyTheFamilysGlyphs();
};

namespace {

struct Program : ProgramOnItsFonts {
    FakeClipboard *clipboard = &app.clipboard();

    bool preview(int category, const QString &family) {
        press(form().optSymF(category));
        const int row = form().fntLst->findStringExact(family);
        form().fntLst->setListIndex(row);
        return row >= 0;
    }
};

bool qtKnows(const QString &family) {
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.cbegin(), families.cend(), [&family](const QString &known) {
        return known.section(QStringLiteral(" ["), 0, 0).compare(family, Qt::CaseInsensitive) == 0;
    });
}

// The families whose glyphs draw `text` in `font`, line by line. Qt names a
// face of a family that several foundries make with its foundry too.
QSet<QString> familiesDrawing(const QString &text, const QFont &font) {
    QSet<QString> families;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(line, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns())
            families.insert(run.rawFont().familyName().section(QStringLiteral(" ["), 0, 0));
    }
    return families;
}

} // namespace

void TestWindowFonts::qtKnowsOnlyTheWindowFaces() {
    // The design faces' stand-ins (Tahoma is Wine's) and the desktop's font.
    for (const QString &family : QStringList{"Liberation Sans", "Tahoma", "DejaVu Sans"})
        QVERIFY2(qtKnows(family), qPrintable(family));
    for (const QString &family : QStringList{"DejaVu Sans Mono", "Webdings", "C059", "Lucida"})
        QVERIFY2(!qtKnows(family), qPrintable(family));
    // Of the window's families, only the faces the window draws.
    const auto stylesOf = [](const QString &family) {
        QStringList styles = QFontDatabase::styles(family);
        styles.sort();
        return styles;
    };
    QCOMPARE(stylesOf(QStringLiteral("DejaVu Sans")), QStringList({"Bold", "Book"}));
    QCOMPARE(stylesOf(QStringLiteral("Liberation Sans")), QStringList({"Bold", "Regular"}));
}

void TestWindowFonts::unseenFamilyPreviewsMapsAndCopies_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("family");
    QTest::newRow("TrueType") << 0 << "DejaVu Sans Mono";
    QTest::newRow("symbol") << 2 << "Wingdings";
    QTest::newRow("Type 1") << 1 << "Nimbus Sans";
    QTest::newRow("second name of a face") << 0 << "DejaVu Serif Condensed";
}

void TestWindowFonts::unseenFamilyPreviewsMapsAndCopies() {
    QFETCH(int, category);
    QFETCH(QString, family);
    Program program;
    frmTypeloom &form = program.form();
    QVERIFY(!qtKnows(family));

    QVERIFY(program.preview(category, family));

    QVERIFY(program.messages->shown().isEmpty());
    QVERIFY(!form.lblS->caption().value_or(QString()).isEmpty());
    QCOMPARE(QFontInfo(form.lblS->font()).family(), family);
    QCOMPARE(QFontInfo(form.txtT->font()).family(), family);
    QVERIFY(qtKnows(family));

    press(form.cmdOKC(1));
    QVERIFY(form.fraA(1)->isVisible());
    const QFont map = form.lstChrs->font();
    QCOMPARE(QRawFont::fromFont(map).familyName(), family);
    QVERIFY(map.styleStrategy() & QFont::NoFontMerging);

    press(form.cmdOKC(3));
    QCOMPARE(program.clipboard->text(), QStringLiteral(" "));
    press(form.cmdOKC(2));
    form.mnuEdits(0)->action()->trigger();
    QCOMPARE(program.clipboard->text(), family);
}

void TestWindowFonts::manyFacedFamilyKeepsItsStyles_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("style");
    // Given to Qt at start-up as the desktop's font: Book, Bold, Oblique, Bold
    // Oblique, Condensed faces of each and ExtraLight, all named DejaVu Sans.
    QTest::newRow("DejaVu Sans") << "DejaVu Sans" << false << false << "Book";
    QTest::newRow("DejaVu Sans bold") << "DejaVu Sans" << true << false << "Bold";
    QTest::newRow("DejaVu Sans italic") << "DejaVu Sans" << false << true << "Oblique";
    QTest::newRow("DejaVu Sans bold italic") << "DejaVu Sans" << true << true << "Bold Oblique";
    // Given to Qt at its first preview.
    QTest::newRow("DejaVu Serif bold italic") << "DejaVu Serif" << true << true << "Bold Italic";
    QTest::newRow("DejaVu Serif Condensed bold")
        << "DejaVu Serif Condensed" << true << false << "Condensed Bold";
    // Qt files the ExtraLight face's second name as a mere alias of DejaVu Sans.
    QTest::newRow("DejaVu Sans Light") << "DejaVu Sans Light" << false << false << "ExtraLight";
}

void TestWindowFonts::manyFacedFamilyKeepsItsStyles() {
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, style);
    Program program;
    frmTypeloom &form = program.form();
    if (bold)
        press(form.chkBold);
    if (italic)
        press(form.chkItalic);

    QVERIFY(program.preview(0, family));

    QVERIFY(program.messages->shown().isEmpty());
    QCOMPARE(QFontInfo(form.lblS->font()).styleName(), style);
    // The user's own text is never bold or italic.
    const QFontInfo own(form.txtT->font());
    QCOMPARE(own.bold(), false);
    QCOMPARE(own.italic(), false);
}

// Wine's Fixedsys has no Greek or Cyrillic letters. Typed into the preview,
// they stay the family's missing-glyph boxes rather than come from the
// window's own faces, which Qt would otherwise draw them from.
void TestWindowFonts::previewDrawsOnlyTheFamilysGlyphs() {
    const QString family = QStringLiteral("Fixedsys");
    const QSet<QString> only = {family};
    Program program;
    frmTypeloom &form = program.form();
    QVERIFY(program.preview(Typeloom::RasterFonts, family));
    QVERIFY(program.messages->shown().isEmpty());

    const QString typed = QStringLiteral("Sample \u03a9\u0436");
    QTest::keyClicks(form.txtT, QStringLiteral("Sample "));
    for (const QChar letter : {QChar(0x3a9), QChar(0x436)})
        QTest::sendKeyEvent(QTest::Click, form.txtT, Qt::Key_unknown, letter, Qt::NoModifier);
    QVERIFY(form.txtT->text().startsWith(typed));
    QCOMPARE(familiesDrawing(form.txtT->text(), form.txtT->font()), only);
    QCOMPARE(familiesDrawing(form.lblS->caption().value_or(QString()) + typed, form.lblS->font()),
             only);
}

TYPELOOM_PROGRAM_FONTS_MAIN(TestWindowFonts)
#include "tst_windowfonts.moc"
