// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/globals.h"
#include "fonts/categorycontroller.h"
#include "fonts/favoritescontroller.h"
#include "storage/testfiles.h"
#include "support/fakefontcatalogue.h"
#include "support/fakemessagebox.h"
#include "window/frmtypeloom.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace Typeloom;

namespace {
constexpr int kTT = FontType::kTrueType;

// The heading carries the font count, as in "Fonts - 3". An unset caption reads as an empty
// string, so comparisons need no special case.
QString heading(frmTypeloom &form) {
    return form.lblDum(1)->caption().value_or(QString());
}

// The middle of row `row` of a list, in its viewport.
QPoint rowCentre(ListBox *list, int row) {
    return list->visualRect(list->model()->index(row, 0)).center();
}
} // namespace

class TestFavorites : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void loadAndSaveBack_data();
    void loadAndSaveBack();
    void unusableStorage_data();
    void unusableStorage();
    void unreadableFileKeptAtExit_data();
    void unreadableFileKeptAtExit();
    void popupEnabling_data();
    void popupEnabling();
    void keyboardOpensPopupAtSelection_data();
    void keyboardOpensPopupAtSelection();
    void addFavorite_data();
    void addFavorite();
    void removeFromPopupInFavorites();
    void saveKeepsWhatAnotherCopySaved();

private:
    QString favoritesPath() const { return m_dir->filePath(QStringLiteral("Lists/favorites.lst")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    FakeFontCatalogue m_catalogue{
        {{"Alpha", kTT, false}, {"Beta", kTT, false}, {"Gamma", kTT, false}}};
    std::unique_ptr<frmTypeloom> m_form;
    std::unique_ptr<CategoryController> m_categories;
    std::unique_ptr<FavoritesController> m_favorites;
    FakeMessageBox m_messages;
};

void TestFavorites::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Lists")));
    globals::sStoragePath = m_dir->path();
    m_form = std::make_unique<frmTypeloom>();
    frmTypeloom &form = *m_form;
    m_categories = std::make_unique<CategoryController>(
        form.optSymF, *form.fntLst, *form.lblDum(frmTypeloom::CountHeading), form.lblF, *form.lstQM,
        form.favorites(), m_catalogue);
    m_favorites = std::make_unique<FavoritesController>(
        form.favorites(), *form.fntLst, *form.optSymF(Typeloom::FavoriteFonts), *form.mnuFavs,
        form.mnuFavorites, *m_categories, m_messages);
    m_messages.clear();
}

// Takes things down in the reverse order of init(): the controllers were given references to the
// form, and the favourites controller one to the category controller. The folder goes last,
// deleting its files.
void TestFavorites::cleanup() {
    m_favorites.reset();
    m_categories.reset();
    m_form.reset();
    m_dir.reset();
}

void TestFavorites::loadAndSaveBack_data() {
    QTest::addColumn<QByteArray>("file"); // a null array: no file at all
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QByteArray>("saved");
    // "A" folds into the "a" read before it, the empty line is dropped, and the names come out
    // sorted.
    QTest::newRow("duplicates, case and an empty line")
        << QByteArray("b\r\na\r\nA\r\n\r\nc\r\n") << QStringList{"a", "b", "c"}
        << QByteArray("a\r\nb\r\nc\r\n");
    QTest::newRow("LF and CR line ends, no final one")
        << QByteArray("b\na\rc") << QStringList{"a", "b", "c"} << QByteArray("a\r\nb\r\nc\r\n");
    // A comma is part of the name, since only line ends separate names. The literal is split after
    // \x89 because a hex escape takes in all hex digits that follow, and the "c" of "cole" is one.
    QTest::newRow("comma and non-ASCII names")
        << QByteArray("Foo, Bar\r\n\xC3\x89"
                      "cole\r\n")
        << QStringList{"Foo, Bar", QStringLiteral("\u00C9cole")}
        << QByteArray("Foo, Bar\r\n\xC3\x89"
                      "cole\r\n");
    // A lone E9 byte before a line end is not valid UTF-8, so it is read as Windows-1252. Saving
    // writes UTF-8, which turns the one byte E9 into C3 A9.
    QTest::newRow("Windows-1252 name")
        << QByteArray("Caf\xE9\r\n") << QStringList{QStringLiteral("Caf\u00E9")}
        << QByteArray("Caf\xC3\xA9\r\n");
    // An empty list is saved as a single line end, not as an empty file; the next row expects the
    // same when there was no file to load.
    QTest::newRow("no favourites") << QByteArray("\r\n") << QStringList{} << QByteArray("\r\n");
    QTest::newRow("no file") << QByteArray() << QStringList{} << QByteArray("\r\n");
}

void TestFavorites::loadAndSaveBack() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, loaded);
    QFETCH(QByteArray, saved);
    // isNull(), not isEmpty(), so that a row could still ask for a file of zero bytes.
    if (!file.isNull())
        QVERIFY(testFiles::writeBytes(favoritesPath(), file));

    m_favorites->LoadFavorites();
    QCOMPARE(m_form->List1->items(), loaded);
    QVERIFY(m_favorites->SaveFavorites());
    QCOMPARE(testFiles::readBytes(favoritesPath()), saved);
}

void TestFavorites::unusableStorage_data() {
    QTest::addColumn<QString>("blocker");
    QTest::newRow("Lists folder missing") << QStringLiteral("Lists");
    QTest::newRow("favourites file is a folder") << QStringLiteral("Lists/favorites.lst");
}

// A load that fails must leave List1 as it was, and a save that fails must say so and leave no
// file behind.
void TestFavorites::unusableStorage() {
    QFETCH(QString, blocker);
    QDir storage(m_dir->path());
    // rmdir() removes only empty folders, which holds here because init() has put nothing into
    // Lists.
    if (blocker == QLatin1String("Lists"))
        QVERIFY(storage.rmdir(blocker));
    else
        QVERIFY(storage.mkdir(blocker));
    m_form->List1->addItem(QStringLiteral("Kept"));

    m_favorites->LoadFavorites();
    QCOMPARE(m_form->List1->items(), QStringList{"Kept"});
    QVERIFY(!m_favorites->SaveFavorites());
    QCOMPARE(QFileInfo(favoritesPath()).isFile(), false);
}

void TestFavorites::unreadableFileKeptAtExit_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder at start-up") << QStringLiteral("folder");
    QTest::newRow("no read permission at start-up") << QStringLiteral("permission");
    QTest::newRow("a named pipe at start-up") << QStringLiteral("pipe");
}

// The file reads again by the time the program closes, as after a passing
// I/O error; what it held must still not give way to the half-known list.
void TestFavorites::unreadableFileKeptAtExit() {
    QFETCH(QString, kind);
    const QByteArray old("Alpha\r\nBeta\r\n");
    if (kind == u"folder") {
        QVERIFY(QDir().mkdir(favoritesPath()));
    } else if (kind == u"pipe") {
        QVERIFY(testFiles::makePipe(favoritesPath()));
    } else {
        // Root reads files whatever their mode, so the load would succeed and the row would test
        // nothing.
        if (!testFiles::permissionsAreEnforced())
            QSKIP("permissions do not apply to root");
        QVERIFY(testFiles::writeBytes(favoritesPath(), old));
        // Only reading is taken away; the owner could still write, so the file's survival does not
        // depend on the write being refused.
        QVERIFY(QFile::setPermissions(favoritesPath(), QFile::WriteOwner));
    }

    {
        // The block ends the rescue's life straight after the load, before the path is removed and
        // written anew below.
        const testFiles::PipeRescue rescue(favoritesPath());
        m_favorites->LoadFavorites();
    }
    QCOMPARE(m_form->List1->items(), QStringList());
    if (kind == u"folder" || kind == u"pipe") {
        // rmdir() removes the folder; for the pipe it fails and remove() takes over.
        QVERIFY(QDir().rmdir(favoritesPath()) || QFile::remove(favoritesPath()));
        QVERIFY(testFiles::writeBytes(favoritesPath(), old));
    } else {
        QVERIFY(QFile::setPermissions(favoritesPath(), QFile::ReadOwner | QFile::WriteOwner));
    }
    // Gives the save something to write: a plain overwrite would leave only "Gamma" and lose Alpha
    // and Beta.
    m_form->List1->addItem(QStringLiteral("Gamma"));

    // The file is readable again by now, so the refusal has to come from the controller
    // remembering the failed load.
    QVERIFY(!m_favorites->SaveFavorites());
    QCOMPARE(testFiles::readBytes(favoritesPath()), old);
}

// Adding needs a selected font outside the favourites category, removing needs one inside it, and
// with nothing selected both are disabled.
void TestFavorites::popupEnabling_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("addEnabled");
    QTest::addColumn<bool>("removeEnabled");
    QTest::newRow("TrueType, nothing selected") << 0 << -1 << false << false;
    QTest::newRow("TrueType, a font selected") << 0 << 0 << true << false;
    QTest::newRow("favourites, nothing selected") << 4 << -1 << false << false;
    QTest::newRow("favourites, a font selected") << 4 << 0 << false << true;
}

void TestFavorites::popupEnabling() {
    QFETCH(int, category);
    QFETCH(int, selected);
    QFETCH(bool, addEnabled);
    QFETCH(bool, removeEnabled);
    // Filled before the category is chosen, so that category 4 also has a row 1 to click on.
    m_form->List1->addItems({"Alpha", "Beta"});
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->optSymF(category)->setValue(true);
    m_form->fntLst->setListIndex(selected);
    QMenu *menu = m_form->mnuFavs->menu();

    // A left click shows nothing; a right click opens the menu over the list
    // without moving the selection to the row under the mouse.
    QTest::mouseClick(m_form->fntLst->viewport(), Qt::LeftButton, {}, rowCentre(m_form->fntLst, 1));
    QVERIFY(!menu->isVisible());
    // The left click moved the selection to row 1, so it is put back before the right click. The
    // rows use only -1 and 0, so a right click that selected row 1 would show up below.
    m_form->fntLst->setListIndex(selected);
    QTest::mouseClick(m_form->fntLst->viewport(), Qt::RightButton, {},
                      rowCentre(m_form->fntLst, 1));
    // This line is reached with the menu still open, so the menu must be shown without blocking; a
    // blocking exec() would hold up mouseClick() until the menu closed.
    QVERIFY(menu->isVisible());
    QCOMPARE(m_form->fntLst->listIndex(), selected);
    QCOMPARE(m_form->mnuFavorites(1)->isEnabled(), addEnabled);
    QCOMPARE(m_form->mnuFavorites(3)->isEnabled(), removeEnabled);
    menu->close();
}

void TestFavorites::keyboardOpensPopupAtSelection_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("addEnabled");
    QTest::addColumn<bool>("removeEnabled");
    const Qt::KeyboardModifiers none;
    QTest::newRow("Shift+F10, a font selected")
        << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0 << 1 << true << true
        << false;
    QTest::newRow("Menu key, favourites, a font selected")
        << int(Qt::Key_Menu) << none << 4 << 1 << true << false << true;
    QTest::newRow("Menu key, nothing selected")
        << int(Qt::Key_Menu) << none << 0 << -1 << true << false << false;
    // Nothing opens here, so the last two values are never compared.
    QTest::newRow("F10 alone") << int(Qt::Key_F10) << none << 0 << 1 << false << false << false;
}

// The keyboard's ways to a context menu open the same pop-up as a right click,
// under the selected entry, or at the top of the list when none is selected.
void TestFavorites::keyboardOpensPopupAtSelection() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, category);
    QFETCH(int, selected);
    QFETCH(bool, opens);
    QFETCH(bool, addEnabled);
    QFETCH(bool, removeEnabled);
    m_form->List1->addItems({QStringLiteral("Alpha"), QStringLiteral("Beta")});
    m_form->show();
    QApplication::setActiveWindow(m_form.get());
    // Exposure is not enough here: a widget gets keyboard focus only while its window is active.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_form->optSymF(category)->setValue(true);
    m_form->fntLst->setListIndex(selected);
    m_form->fntLst->setFocus();
    QMenu *menu = m_form->mnuFavs->menu();

    QTest::keyClick(m_form->fntLst, Qt::Key(key), modifiers);
    QCOMPARE(menu->isVisible(), opens);
    if (!opens)
        return;
    // The anchor is in viewport coordinates. With row 1 selected it is the bottom left corner of
    // the second row, with -1 the viewport's own corner.
    const QPoint anchor =
        selected < 0
            ? QPoint(0, 0)
            : m_form->fntLst->visualRect(m_form->fntLst->model()->index(selected, 0)).bottomLeft();
    // Qt shifts a pop-up that would run off the screen, so this equality needs room for the menu
    // below the anchor.
    QCOMPARE(menu->pos(), m_form->fntLst->viewport()->mapToGlobal(anchor));
    QCOMPARE(m_form->fntLst->listIndex(), selected);
    QCOMPARE(m_form->mnuFavorites(1)->isEnabled(), addEnabled);
    QCOMPARE(m_form->mnuFavorites(3)->isEnabled(), removeEnabled);
    menu->close();
}

void TestFavorites::addFavorite_data() {
    QTest::addColumn<QStringList>("favorites");
    QTest::addColumn<QString>("selected"); // empty: nothing selected
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("message");
    QTest::newRow("new name") << QStringList{"Gamma"} << QStringLiteral("Beta")
                              << QStringList{"Beta", "Gamma"} << QString();
    QTest::newRow("already a favourite")
        << QStringList{"Beta"} << QStringLiteral("Beta") << QStringList{"Beta"} << QString();
    QTest::newRow("a favourite in other case")
        << QStringList{"BETA"} << QStringLiteral("Beta") << QStringList{"BETA"} << QString();
    QTest::newRow("nothing selected")
        << QStringList{"Gamma"} << QString() << QStringList{"Gamma"} << QString();
    // The file keeps one name a line: such a name would be shown as a
    // favourite and silently never saved.
    const QString refused = QStringLiteral(
        "This font's name contains a line break and cannot be kept in the favourites.");
    QTest::newRow("a line feed in the name")
        << QStringList{"Gamma"} << QStringLiteral("Two\nLines") << QStringList{"Gamma"} << refused;
    QTest::newRow("a carriage return in the name")
        << QStringList{} << QStringLiteral("Two\rLines") << QStringList{} << refused;
}

void TestFavorites::addFavorite() {
    QFETCH(QStringList, favorites);
    QFETCH(QString, selected);
    QFETCH(QStringList, expected);
    QFETCH(QString, message);
    m_form->List1->addItems(favorites);
    m_form->optSymF(0)->setValue(true);
    // A family name as fontconfig may hand it over.
    if (selected.contains(u'\n') || selected.contains(u'\r'))
        m_form->fntLst->addItem(selected);
    m_form->fntLst->setListIndex(m_form->fntLst->findStringExact(selected));
    const QStringList listed = m_form->fntLst->items();
    const QString count = heading(*m_form);

    m_favorites->onFavoritesMenuClick(1);
    QCOMPARE(m_form->List1->items(), expected);
    QCOMPARE(m_messages.shown().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(m_messages.shown().first().text, message);
    QCOMPARE(m_form->fntLst->items(), listed);
    QCOMPARE(heading(*m_form), count);
    QVERIFY(!QFileInfo::exists(favoritesPath()));
}

void TestFavorites::removeFromPopupInFavorites() {
    m_form->List1->addItems({"Alpha", "Beta", "Gamma"});
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->optSymF(4)->setValue(true);
    QCOMPARE(heading(*m_form), QStringLiteral("Fonts - 3"));
    m_form->fntLst->setListIndex(1);

    // The click lands on Alpha in row 0 while Beta in row 1 is selected. Beta must go, since the
    // menu acts on the selection and not on the row under the mouse.
    QTest::mouseClick(m_form->fntLst->viewport(), Qt::RightButton, {},
                      rowCentre(m_form->fntLst, 0));
    m_form->mnuFavorites(3)->action()->trigger();
    QCOMPARE(m_form->List1->items(), QStringList({"Alpha", "Gamma"}));
    QCOMPARE(m_form->fntLst->items(), QStringList({"Alpha", "Gamma"}));
    QCOMPARE(heading(*m_form), QStringLiteral("Fonts - 2"));
}

// Another copy of the program saved between this one's start and its exit:
// this one saves only what it changed, into what the file holds by then.
void TestFavorites::saveKeepsWhatAnotherCopySaved() {
    QVERIFY(testFiles::writeBytes(favoritesPath(), "Alpha\r\n"));
    m_favorites->LoadFavorites();
    // Written after the load, so this copy has not seen DejaVu Sans; its starting point is Alpha
    // alone.
    QVERIFY(testFiles::writeBytes(favoritesPath(), "Alpha\r\nDejaVu Sans\r\n"));

    m_form->optSymF(0)->setValue(true);
    m_form->fntLst->setListIndex(m_form->fntLst->findStringExact(QStringLiteral("Beta")));
    m_favorites->onFavoritesMenuClick(1);
    // Entry 3 removes from the favourites, so that category is shown before Alpha is selected.
    m_form->optSymF(4)->setValue(true);
    m_form->fntLst->setListIndex(m_form->fntLst->findStringExact(QStringLiteral("Alpha")));
    m_favorites->onFavoritesMenuClick(3);
    QCOMPARE(m_form->List1->items(), QStringList{"Beta"});

    QVERIFY(m_favorites->SaveFavorites());
    // Relative to what was loaded, this copy added Beta and removed Alpha. Applied to the file's
    // Alpha and DejaVu Sans, that gives Beta and DejaVu Sans, although List1 holds only Beta.
    QCOMPARE(testFiles::readBytes(favoritesPath()), QByteArray("Beta\r\nDejaVu Sans\r\n"));
}

// The generated main() creates the application object before the test object, so the widgets made
// in init() have one to run under.
QTEST_MAIN(TestFavorites)
#include "tst_favorites.moc"
