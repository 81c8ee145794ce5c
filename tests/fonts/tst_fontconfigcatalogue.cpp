// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/atomicfile.h"
#include "fontbackend/fontconfigcatalogue.h"
#include "fontbackend/fontconfigfaceentry.h"
#include "fontbackend/fontconfiglibrary.h"
#include "fontbackend/windowfacestore.h"
#include "fontfixtures.h"
#include "storage/testfiles.h"
#include "support/programfonts.h"

#include <QFontInfo>
#include <QScopeGuard>
#include <QSet>
#include <QtTest>

using namespace Typeloom;

// Runs against the fixture fonts of the private fontconfig set-up: DejaVu
// (TrueType), Wine's fonts (symbol cmap, bitmap-only TrueType, FNT), the X11 75dpi
// fonts (PCF) and URW's base 35 (Type 1).
class TestFontconfigCatalogue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void familyKinds_data();
    void familyKinds();
    void eachNameOnce();
    void namesAreFamiliesQtApplies();
    void translatedNamesLeftOut_data();
    void translatedNamesLeftOut();
    void lookupFindsEveryFaceOfAName();
    void lookupFoldsCaseAsFontconfigDoes();
    void tableHoldsWhatFontconfigLoads();
    void savedTableStartsTheNextRun();
    void outdatedTableIsBuiltAgain_data();
    void outdatedTableIsBuiltAgain();
    void unsavableTableLeavesTheFontsListed();
    void unreadableTableIsSaidAndReplaced();
    void savedWindowFacesAreTheFilesOwn();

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

    QTest::newRow("symbol cmap TrueType") << "Wingdings" << FontType::kTrueType << true;
    // Named Symbol, but mapped through a Unicode cmap.
    QTest::newRow("TrueType named Symbol") << "Symbol" << FontType::kTrueType << false;
    QTest::newRow("text TrueType") << "DejaVu Sans" << FontType::kTrueType << false;
    // PCF, Windows FNT and bitmap-only TrueType faces under one name.
    QTest::newRow("bitmap of three formats") << "Courier" << FontType::kRaster << false;
    QTest::newRow("Type 1") << "Nimbus Sans" << FontType::kDevice << false;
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

QString keyOf(QByteArrayView file, int index) {
    return QString::fromUtf8(file) + QLatin1Char('#') + QString::number(index);
}

// The faces one of whose names fontconfig's own comparison holds equal to
// `family`, found the slow way.
QSet<QString> facesByScan(const FaceTable &faces, const QString &family) {
    const QByteArray wanted = family.toUtf8();
    QSet<QString> found;
    for (qsizetype face = 0; face < faces.size(); ++face) {
        for (const FaceTable::Name &name : faces.names(face)) {
            if (FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8 *>(name.text.data()),
                                   reinterpret_cast<const FcChar8 *>(wanted.constData())) == 0)
                found.insert(keyOf(faces.file(face), faces.index(face)));
        }
    }
    return found;
}

QSet<QString> keysOf(const QList<FcPattern *> &faces) {
    QSet<QString> keys;
    for (FcPattern *face : faces) {
        int index = 0;
        FcPatternGetInteger(face, FC_INDEX, 0, &index);
        keys.insert(keyOf(fc::stringOf(face, FC_FILE).toUtf8(), index));
    }
    return keys;
}

} // namespace

// Every name of every face, as written and in other cases, finds the same faces
// as a pass over the whole set, each of them once, and each read from its file.
void TestFontconfigCatalogue::lookupFindsEveryFaceOfAName() {
    const FontconfigLibrary &library = ProgramFonts::instance().fonts().library();
    const FaceTable &faces = library.faces();
    QSet<QString> names;
    for (qsizetype face = 0; face < faces.size(); ++face) {
        for (const FaceTable::Name &name : faces.names(face)) {
            const QString text = QString::fromUtf8(name.text);
            names << text << text.toUpper() << text.toLower();
        }
    }
    QVERIFY(names.size() > 100);
    for (const QString &name : std::as_const(names)) {
        const QList<FcPattern *> found = library.facesOf(name);
        QCOMPARE(keysOf(found).size(), found.size());
        QVERIFY2(keysOf(found) == facesByScan(faces, name), qPrintable(name));
        QVERIFY2(library.hasFamily(name), qPrintable(name));
        // Read from the file, not described from the table.
        QVERIFY2(
            std::all_of(found.cbegin(), found.cend(),
                        [](FcPattern *face) { return !fc::stringOf(face, FC_STYLE).isEmpty(); }),
            qPrintable(name));
    }
    QVERIFY(library.facesOf(QStringLiteral("No Such Family")).isEmpty());
    QVERIFY(library.facesOf(QString()).isEmpty());
    QVERIFY(!library.hasFamily(QStringLiteral("No Such Family")));
    QVERIFY(!library.hasFamily(QString()));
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

namespace {

QString tableIn(const QTemporaryDir &cache) {
    return cache.filePath(QStringLiteral("typeloom/fonts.table"));
}

// Two loads of the set list the same families and find the same faces.
void compareSets(FontconfigLibrary &a, FontconfigLibrary &b) {
    QCOMPARE(FontconfigCatalogue(a).families(), FontconfigCatalogue(b).families());
    for (const QString &family : {QStringLiteral("DejaVu Sans"), QStringLiteral("Courier"),
                                  QStringLiteral("Nimbus Sans"), QStringLiteral("Wingdings")}) {
        QVERIFY2(!a.facesOf(family).isEmpty(), qPrintable(family));
        QCOMPARE(keysOf(a.facesOf(family)), keysOf(b.facesOf(family)));
    }
}

} // namespace

// The first start builds the table from fontconfig and saves it; the next one
// reads it back and lists and finds the same fonts, without fontconfig loading
// its cache of every face.
// Built from one parse of the configuration, the table holds the faces that
// fontconfig's own loading of the set holds, and stamps every folder it read.
void TestFontconfigCatalogue::tableHoldsWhatFontconfigLoads() {
    // A font in a folder below a configured one, and an empty folder below that.
    const QDir nested(ProgramFonts::instance().folder() + QStringLiteral("/nested"));
    QVERIFY(nested.mkpath(QStringLiteral("empty")));
    const auto removeNested = qScopeGuard([nested] { QDir(nested).removeRecursively(); });
    QVERIFY(QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
                        nested.filePath(QStringLiteral("nested.ttf"))));
    QTemporaryDir cache;
    const FontconfigLibrary library(tableIn(cache));
    QVERIFY(!library.startedFromSavedTable());
    const fc::ConfigPtr whole(FcInitLoadConfigAndFonts());
    QVERIFY(whole);
    QSet<QString> loaded;
    const FcFontSet *fonts = FcConfigGetFonts(whole.get(), FcSetSystem);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        int index = 0;
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        loaded.insert(fc::stringOf(fonts->fonts[i], FC_FILE) + u'#' + QString::number(index));
    }
    QSet<QString> listed;
    const FaceTable &table = library.faces();
    for (qsizetype face = 0; face < table.size(); ++face)
        listed.insert(QString::fromUtf8(table.file(face)) + u'#' +
                      QString::number(table.index(face)));
    QVERIFY(loaded.contains(nested.filePath(QStringLiteral("nested.ttf")) + QStringLiteral("#0")));
    QCOMPARE(listed, loaded);

    QSet<QByteArray> stamped;
    for (const PathStamp &stamp : table.stamps())
        stamped.insert(stamp.path);
    const fc::StrListPtr folders(FcConfigGetFontDirs(whole.get()));
    int count = 0;
    while (const FcChar8 *folder = FcStrListNext(folders.get())) {
        ++count;
        QVERIFY2(stamped.contains(reinterpret_cast<const char *>(folder)),
                 reinterpret_cast<const char *>(folder));
    }
    QVERIFY(stamped.contains(QFile::encodeName(nested.filePath(QStringLiteral("empty")))));
    QVERIFY(count > 2);
}

void TestFontconfigCatalogue::savedTableStartsTheNextRun() {
    QTemporaryDir cache;
    FontconfigLibrary first(tableIn(cache));
    QVERIFY(first.isLoaded());
    QVERIFY(!first.startedFromSavedTable());
    QVERIFY(QFileInfo(tableIn(cache)).size() > 0);
    // A save killed half-way left its temporary, which the next start removes;
    // a file of another name stays.
    const QString left = tableIn(cache) + QStringLiteral(".XqWzRt");
    const QString other = tableIn(cache) + QStringLiteral(".old");
    for (const QString &path : {left, other})
        QVERIFY(QFile::copy(tableIn(cache), path));

    FontconfigLibrary second(tableIn(cache));
    QVERIFY(!QFileInfo::exists(left));
    QVERIFY(QFileInfo::exists(other));
    QVERIFY(second.startedFromSavedTable());
    QVERIFY(!second.bringUpToDate());
    compareSets(first, second);
    // The faces are read from their files: a family Qt never saw can be given
    // to it with everything Qt asks of a face.
    const QList<FcPattern *> faces = second.facesOf(QStringLiteral("DejaVu Sans"));
    QVERIFY(faces.size() > 4);
    for (FcPattern *face : faces) {
        QVERIFY(fc::isOutline(face));
        QVERIFY(!fc::stringOf(face, FC_STYLE).isEmpty());
        FcCharSet *characters = nullptr;
        QCOMPARE(FcPatternGetCharSet(face, FC_CHARSET, 0, &characters), FcResultMatch);
    }
}

void TestFontconfigCatalogue::outdatedTableIsBuiltAgain_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("font installed") << QStringLiteral("font");
    QTest::newRow("configuration file changed") << QStringLiteral("configuration");
    QTest::newRow("another cache folder named") << QStringLiteral("environment");
    QTest::newRow("damaged table") << QStringLiteral("damage");
    QTest::newRow("folder in the table's place") << QStringLiteral("folder");
}

// A table is read back only while it describes the set fontconfig would load;
// otherwise the set is loaded from fontconfig, and the table saved again.
void TestFontconfigCatalogue::outdatedTableIsBuiltAgain() {
    QFETCH(QString, change);
    QTemporaryDir cache;
    const QString table = tableIn(cache);
    QVERIFY(FontconfigLibrary(table).isLoaded());
    std::optional<InstalledFontCopy> font;
    const QString configuration = qEnvironmentVariable("FONTCONFIG_FILE");
    const QDateTime configured = QFileInfo(configuration).lastModified();
    const QByteArray cacheHome = qgetenv("XDG_CACHE_HOME");
    const auto restore = qScopeGuard([&] {
        QFile file(configuration);
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(configured, QFileDevice::FileModificationTime);
        qputenv("XDG_CACHE_HOME", cacheHome);
    });
    if (change == QLatin1String("font")) {
        font.emplace(InstalledFontCopy::Reading::AtNextCategory);
        QVERIFY(font->isValid());
    } else if (change == QLatin1String("configuration")) {
        QFile file(configuration);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(configured.addMSecs(1), QFileDevice::FileModificationTime));
    } else if (change == QLatin1String("environment")) {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    } else if (change == QLatin1String("damage")) {
        QVERIFY(QFile::resize(table, QFileInfo(table).size() - 1));
    } else {
        QVERIFY(QFile::remove(table) && QDir().mkpath(table + QStringLiteral("/inside")));
    }

    FontconfigLibrary rebuilt(table);
    QVERIFY(rebuilt.isLoaded());
    QVERIFY(!rebuilt.startedFromSavedTable());
    if (font)
        QVERIFY(rebuilt.hasFamily(font->family()));
    FontconfigLibrary next(table);
    QCOMPARE(next.startedFromSavedTable(), change != QLatin1String("folder"));
    compareSets(rebuilt, next);
}

// The table's folder cannot be made: the fonts are listed all the same.
void TestFontconfigCatalogue::unsavableTableLeavesTheFontsListed() {
    QTemporaryDir cache;
    QFile blocker(cache.filePath(QStringLiteral("typeloom")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    FontconfigLibrary library(tableIn(cache));
    QVERIFY(library.isLoaded());
    QVERIFY(library.hasFamily(QStringLiteral("DejaVu Sans")));
    QVERIFY(!FontconfigCatalogue(library).families().isEmpty());
    QVERIFY(!FontconfigLibrary(tableIn(cache)).startedFromSavedTable());
}

// A saved table that cannot be read is told as such, not as one that cannot
// be written, and a readable one takes its place, so the next start does not
// build the table again.
void TestFontconfigCatalogue::unreadableTableIsSaidAndReplaced() {
    QTemporaryDir cache;
    const QString table = tableIn(cache);
    QVERIFY(FontconfigLibrary(table).isLoaded());
    const testFiles::PermissionsObeyed obeyed;
    QVERIFY(obeyed.isActive());
    QVERIFY(QFile::setPermissions(table, {}));

    const FontconfigLibrary rebuilt(table);
    QVERIFY(!rebuilt.startedFromSavedTable());
    QVERIFY(rebuilt.hasFamily(QStringLiteral("DejaVu Sans")));
    QCOMPARE(rebuilt.tableError(), QStringLiteral("the saved table of fonts %1 cannot be read: %2")
                                       .arg(table, qt_error_string(EACCES)));
    const FontconfigLibrary next(table);
    QVERIFY(next.startedFromSavedTable());
    QVERIFY(next.tableError().isEmpty());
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

// The window's faces come back from their store as fontconfig read them from
// their files; a store of another choice, cut off, or whose files changed
// gives nothing.
void TestFontconfigCatalogue::savedWindowFacesAreTheFilesOwn() {
    const FontconfigLibrary &library = ProgramFonts::instance().fonts().library();
    QList<FcPattern *> faces;
    for (const QString &family : {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")})
        faces += library.facesOf(family);
    QVERIFY(faces.size() > 8);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("window"));
    const WindowFaceStore store(file);
    const QByteArray choice = WindowFaceStore::choiceOf(library.faces(), {"DejaVu Sans"});
    QCOMPARE_NE(choice, WindowFaceStore::choiceOf(library.faces(), {"Liberation Sans"}));
    store.write(choice, faces);

    const std::optional<std::vector<fc::PatternPtr>> saved = store.read(choice);
    QVERIFY(saved);
    QCOMPARE(qsizetype(saved->size()), faces.size());
    for (qsizetype i = 0; i < faces.size(); ++i)
        QVERIFY2(FcPatternEqual(faces[i], (*saved)[size_t(i)].get()),
                 qPrintable(fc::stringOf(faces[i], FC_FILE)));
    QVERIFY(!store.read(choice + "0"));

    QFile bytes(file);
    QVERIFY(bytes.open(QIODevice::ReadOnly));
    const QByteArray whole = bytes.readAll();
    bytes.close();
    for (qsizetype end = whole.indexOf('\n'); end + 1 < whole.size();
         end = whole.indexOf('\n', end + 1)) {
        for (const qsizetype cut : {end, end + 1}) {
            QVERIFY(writeFileAtomically(file, whole.left(cut)));
            QVERIFY2(!store.read(choice), qPrintable(QString::number(cut)));
        }
    }

    // A face file written again in place keeps its folder's time.
    const QString copy = folder.filePath(QStringLiteral("copy.ttf"));
    QVERIFY(QFile::copy(fc::stringOf(faces.first(), FC_FILE), copy));
    int count = 0;
    const fc::PatternPtr copied(
        FcFreeTypeQuery(reinterpret_cast<const FcChar8 *>(QFile::encodeName(copy).constData()), 0,
                        nullptr, &count));
    QVERIFY(copied);
    store.write(choice, {copied.get()});
    QVERIFY(store.read(choice));
    QFile touched(copy);
    QVERIFY(touched.open(QIODevice::ReadWrite));
    QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                QFileDevice::FileModificationTime));
    touched.close();
    QVERIFY(!store.read(choice));
}

#include "tst_fontconfigcatalogue.moc"
