// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/fontconfigcatalogue.h"
#include "fontbackend/fontconfigloadcheck.h"
#include "fonts/fontfixtures.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace Typeloom;

// Whole Debian font packages as a user installs them (fonts-noto-core,
// fonts-urw-base35, fonts-wine, fonts-dejavu), through a fontconfig
// configuration of their own: every family they list is one the user may
// walk to with the arrow keys, and each must be previewed unless Qt cannot
// draw it at all.
class TestFontCollection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyFamilyIsPreviewed();
    void familyWithoutLatinShowsItsOwnGlyphs();

private:
    QList<FontFamilyRecord> m_families;
};

namespace {

// Windows .fon faces, whose characters Qt cannot read; Qt draws these
// families with them at every size, never with the bitmap TrueType strikes
// beside them. Wine's Courier is such a pair too; the fixture set's Courier
// draws, from X11's PCF faces, which this set does not hold.
bool qtCannotDraw(const QString &family) {
    return family == QLatin1String("MS Sans Serif") || family == QLatin1String("Small Fonts") ||
           family == QLatin1String("System") || family == QLatin1String("Courier");
}

} // namespace

void TestFontCollection::initTestCase() {
    m_families = FontconfigCatalogue(ProgramFonts::instance().fonts().library()).families();
    const auto listed = [this](const QString &name) {
        return std::any_of(m_families.cbegin(), m_families.cend(),
                           [&name](const FontFamilyRecord &r) { return r.faceName == name; });
    };
    // One family of each package, so that a package left out fails here.
    for (const char *name :
         {"Noto Sans Bamum", "Standard Symbols PS", "Wingdings", "DejaVu Sans", "MS Sans Serif"})
        QVERIFY2(listed(QString::fromLatin1(name)), name);
}

// Families of scripts other than Latin map no character of the codes the
// program shows but U+00A0, which has no ink; Standard Symbols PS is listed
// by Qt under its foundry as well. Both are fonts Qt draws.
void TestFontCollection::everyFamilyIsPreviewed() {
    FontconfigLoadCheck check(ProgramFonts::instance().fonts().library(),
                              ProgramFonts::instance().fonts().qtFonts());
    QStringList wrong;
    QElapsedTimer clock;
    clock.start();
    for (const FontFamilyRecord &family : std::as_const(m_families)) {
        const std::optional<FontApplyError> error = check.loadForPreview(family.faceName);
        const bool refused = qtCannotDraw(family.faceName);
        if (refused != error.has_value() ||
            (error && error->code != int(FontApplyError::NoCharacters)))
            wrong.append(family.faceName + QStringLiteral(": ") +
                         (error
                              ? QString::number(error->code) + QLatin1Char(' ') + error->description
                              : QStringLiteral("previewed")));
    }
    qInfo("%lld families checked in %lld ms", qint64(m_families.size()), clock.elapsed());
    for (const QString &family : std::as_const(wrong))
        qWarning("%s", qPrintable(family));
    QVERIFY2(wrong.isEmpty(), qPrintable(QString::number(wrong.size()) +
                                         QStringLiteral(" families judged wrongly")));
}

// Noto Sans Bamum has no Latin characters: the preview shows the sample in
// the font's own missing-glyph boxes, and the map can be opened.
void TestFontCollection::familyWithoutLatinShowsItsOwnGlyphs() {
    ProgramOnItsFonts program;
    frmTypeloom &form = program.form();
    const QString family = QStringLiteral("Noto Sans Bamum");
    form.fntLst->setListIndex(form.fntLst->findStringExact(family));

    QVERIFY(program.messages->shown().isEmpty());
    QVERIFY(!form.lblS->caption().value_or(QString()).isEmpty());
    QCOMPARE(QFontInfo(form.lblS->font()).family(), family);
    QVERIFY(form.cmdOKC(frmTypeloom::ViewCharsButton)->isEnabled());
}

int main(int argc, char **argv) {
    qputenv("FONTCONFIG_FILE", TYPELOOM_COLLECTION_FONTS_CONF);
    ProgramFonts::instance();
    QApplication application(argc, argv);
    ProgramFonts::instance().fonts().addDesktopFont();
    TestFontCollection test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_fontcollection.moc"
