#include "fonts/FontconfigCatalogue.h"
#include "fonts/FontconfigLibrary.h"
#include "support/ProgramFonts.h"

#include <QFontInfo>
#include <QSet>
#include <QtTest>

// Runs against the fixture fonts of the private fontconfig set-up: DejaVu
// (TrueType), Wine's fonts (symbol cmap, bitmap-only TrueType, FNT), the X11 75dpi
// fonts (PCF) and URW's base 35 (Type 1).
class TestFontconfigCatalogue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void familyKinds_data();
    void familyKinds();
    void eachNameOnce();
    void namesAreFamiliesQtApplies();
    void translatedNamesLeftOut_data();
    void translatedNamesLeftOut();
    void lookupFindsEveryFaceOfAName();
    void lookupFoldsCaseAsFontconfigDoes();

private:
    QList<FontFamilyRecord> m_families;
};

void TestFontconfigCatalogue::initTestCase() {
    m_families = FontconfigCatalogue(ProgramFonts::instance().fonts().library()).families();
    QVERIFY(!m_families.isEmpty());
}

void TestFontconfigCatalogue::familyKinds_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("fontType");
    QTest::addColumn<bool>("symbol");

    QTest::newRow("symbol cmap TrueType") << "Wingdings" << FontType::TrueType << true;
    // Named Symbol, but mapped through a Unicode cmap.
    QTest::newRow("TrueType named Symbol") << "Symbol" << FontType::TrueType << false;
    QTest::newRow("text TrueType") << "DejaVu Sans" << FontType::TrueType << false;
    // PCF, Windows FNT and bitmap-only TrueType faces under one name.
    QTest::newRow("bitmap of three formats") << "Courier" << FontType::Raster << false;
    QTest::newRow("Type 1") << "Nimbus Sans" << FontType::Device << false;
}

void TestFontconfigCatalogue::familyKinds() {
    QFETCH(QString, family);
    QFETCH(int, fontType);
    QFETCH(bool, symbol);

    const auto found =
        std::find_if(m_families.cbegin(), m_families.cend(),
                     [&](const FontFamilyRecord &r) { return r.faceName == family; });
    QVERIFY2(found != m_families.cend(), qPrintable(family));
    QCOMPARE(found->fontType, fontType);
    QCOMPARE(found->symbolCharset, symbol);
}

void TestFontconfigCatalogue::eachNameOnce() {
    QSet<QString> seen;
    for (const FontFamilyRecord &family : std::as_const(m_families)) {
        QVERIFY2(!seen.contains(family.faceName.toCaseFolded()), qPrintable(family.faceName));
        seen.insert(family.faceName.toCaseFolded());
        QVERIFY(!family.faceName.isEmpty());
        QVERIFY2(!family.faceName.contains(u'['), qPrintable(family.faceName));
    }
    // fontconfig names the condensed faces "DejaVu Sans" first and "DejaVu Sans
    // Condensed" second; each name is a family of its own, as in Qt's list.
    QVERIFY(seen.contains(QStringLiteral("dejavu sans")));
    QVERIFY(seen.contains(QStringLiteral("dejavu sans condensed")));
}

// Qt is given the faces of each name when it is first shown; each name then
// selects its own faces, not a fallback and not the faces of another name of
// theirs.
void TestFontconfigCatalogue::namesAreFamiliesQtApplies() {
    QtFontSet &qtFonts = ProgramFonts::instance().fonts().qtFonts();
    for (const FontFamilyRecord &family : std::as_const(m_families)) {
        QVERIFY2(qtFonts.add(family.faceName), qPrintable(family.faceName));
        QFont font(family.faceName);
        font.setStyleName(qtFonts.styleNameFor(family.faceName));
        // QFontInfo names the foundry when several offer the family ("Courier [Adobe]").
        const QFontInfo applied(font);
        const QString appliedFamily = applied.family().section(QStringLiteral(" ["), 0, 0);
        // A name asked for with a style name is a second name of another
        // family's faces; the style picks them.
        const bool own = font.styleName().isEmpty()
                             ? appliedFamily.compare(family.faceName, Qt::CaseInsensitive) == 0
                             : applied.styleName() == font.styleName();
        QVERIFY2(own, qPrintable(family.faceName + QStringLiteral(" -> ") + applied.family() +
                                 QLatin1Char(' ') + applied.styleName()));
    }
    // Qt knows this name only as a second name of the DejaVu Sans ExtraLight
    // face: asked for plainly, it would draw DejaVu Sans Book.
    QCOMPARE(qtFonts.styleNameFor(QStringLiteral("DejaVu Sans Light")),
             QStringLiteral("ExtraLight"));
    QCOMPARE(qtFonts.styleNameFor(QStringLiteral("DejaVu Sans Condensed")), QString());
}

namespace {

// The faces one of whose names fontconfig's own comparison holds equal to
// `family`, found the slow way.
QSet<FcPattern *> facesByScan(const FontconfigLibrary &library, const QString &family) {
    const QByteArray wanted = family.toUtf8();
    QSet<FcPattern *> faces;
    for (FcPattern *face : library.faces()) {
        FcChar8 *name = nullptr;
        for (int n = 0; FcPatternGetString(face, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
            if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8 *>(wanted.constData())) ==
                0)
                faces.insert(face);
        }
    }
    return faces;
}

QSet<FcPattern *> asSet(const QList<FcPattern *> &faces) {
    return QSet<FcPattern *>(faces.cbegin(), faces.cend());
}

} // namespace

// Every name of every face, as written and in other cases, finds the same faces
// as a pass over the whole set, each of them once.
void TestFontconfigCatalogue::lookupFindsEveryFaceOfAName() {
    const FontconfigLibrary &library = ProgramFonts::instance().fonts().library();
    QSet<QString> names;
    for (FcPattern *face : library.faces()) {
        for (int n = 0;; ++n) {
            const QString name = fc::stringOf(face, FC_FAMILY, n);
            if (name.isEmpty())
                break;
            names << name << name.toUpper() << name.toLower();
        }
    }
    QVERIFY(names.size() > 100);
    for (const QString &name : std::as_const(names)) {
        const QList<FcPattern *> found = library.facesOf(name);
        QCOMPARE(asSet(found).size(), found.size());
        QVERIFY2(asSet(found) == facesByScan(library, name), qPrintable(name));
    }
    QVERIFY(library.facesOf(QStringLiteral("No Such Family")).isEmpty());
    QVERIFY(library.facesOf(QString()).isEmpty());
}

// A family named outside ASCII is found in any case, as fontconfig folds it:
// a copy of Wine's symbol font renamed "\u03a9megas" (capital omega).
void TestFontconfigCatalogue::lookupFoldsCaseAsFontconfigDoes() {
    QFile source(QStringLiteral("/usr/share/wine/fonts/symbol.ttf"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray data = source.readAll();
    const auto utf16 = [](const QString &text) {
        QByteArray bytes;
        for (const QChar c : text)
            bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
        return bytes;
    };
    const QString family = QStringLiteral("\u03a9megas");
    data.replace(utf16(QStringLiteral("Symbol")), utf16(family));
    data.replace(QByteArrayLiteral("Symbol"), QByteArrayLiteral("Omegas"));
    const QString path = ProgramFonts::instance().folder() + QStringLiteral("/omegas.ttf");
    QFile copy(path);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    QCOMPARE(copy.write(data), data.size());
    copy.close();
    FontconfigLibrary &library = ProgramFonts::instance().fonts().library();
    QVERIFY(library.bringUpToDate());

    for (const QString &name : {family, family.toLower(), family.toUpper()}) {
        const QList<FcPattern *> found = library.facesOf(name);
        QCOMPARE(found.size(), 1);
        QCOMPARE(fc::stringOf(found.first(), FC_FILE), path);
    }
    QVERIFY(QFile::remove(path));
    QVERIFY(library.bringUpToDate());
    QVERIFY(library.facesOf(family).isEmpty());
}

TYPELOOM_PROGRAM_FONTS_MAIN(TestFontconfigCatalogue)
void TestFontconfigCatalogue::translatedNamesLeftOut_data() {
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QStringList>("languages"); // empty: the face tags none
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("untagged") << QStringList{"Alpha"} << QStringList() << QStringList{"Alpha"};
    QTest::newRow("English and Japanese")
        << QStringList{"Alpha", "Arufa"} << QStringList{"en", "ja"} << QStringList{"Alpha"};
    QTest::newRow("Japanese first")
        << QStringList{"Arufa", "Alpha"} << QStringList{"ja", "en"} << QStringList{"Alpha"};
    QTest::newRow("regional English")
        << QStringList{"Alpha", "Alfa"} << QStringList{"en-us", "de"} << QStringList{"Alpha"};
    QTest::newRow("two English names")
        << QStringList{"Alpha", "Alpha Condensed"} << QStringList{"en", "en"}
        << QStringList{"Alpha", "Alpha Condensed"};
    QTest::newRow("no English name")
        << QStringList{"Alfa", "Alpha"} << QStringList{"de", "fr"} << QStringList{"Alfa"};
    // "english" is no tag of English.
    QTest::newRow("tag that only begins like English")
        << QStringList{"Alpha", "Other"} << QStringList{"english", "en"} << QStringList{"Other"};
}

void TestFontconfigCatalogue::translatedNamesLeftOut() {
    QFETCH(QStringList, families);
    QFETCH(QStringList, languages);
    QFETCH(QStringList, listed);

    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> face(FcPatternCreate(),
                                                                       &FcPatternDestroy);
    for (const QString &family : families)
        FcPatternAddString(face.get(), FC_FAMILY,
                           reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()));
    for (const QString &language : languages)
        FcPatternAddString(face.get(), FC_FAMILYLANG,
                           reinterpret_cast<const FcChar8 *>(language.toUtf8().constData()));
    QCOMPARE(listedFamilyNames(face.get()), listed);
}

#include "tst_fontconfigcatalogue.moc"
