// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/fontfacts.h"
#include "fonts/fontdetails.h"
#include "support/testapp.h"
#include "window/frmtypeloom.h"

#include <QHelpEvent>
#include <QMenu>
#include <QTest>
#include <QToolTip>

using namespace Typeloom;

namespace {

constexpr int TT = FontType::kTrueType;
constexpr int Device = FontType::kDevice;

FamilyFacts trueTypeFacts() {
    FamilyFacts facts;
    facts.format = FamilyFacts::Format::TrueType;
    facts.faceCount = 2;
    facts.styles = {QStringLiteral("Regular"), QStringLiteral("Bold")};
    facts.version = QStringLiteral("2.104");
    facts.designer = QStringLiteral("Ada Lovelace");
    facts.vendor = QStringLiteral("Analytical Type");
    facts.licence = QStringLiteral("SIL Open Font License, Version 1.1.\nFull text follows.");
    facts.licenceUrl = QStringLiteral("https://openfontlicense.org");
    facts.file = QStringLiteral("/usr/share/fonts/truetype/alpha/Alpha-Regular.ttf");
    return facts;
}

QString trueTypeDetails() {
    return QStringLiteral("Format: TrueType\n"
                          "Faces: 2 (Regular, Bold)\n"
                          "Version: 2.104\n"
                          "Designer: Ada Lovelace\n"
                          "Vendor: Analytical Type\n"
                          "License: SIL Open Font License, Version 1.1.\n"
                          "License address: https://openfontlicense.org\n"
                          "File: /usr/share/fonts/truetype/alpha/"
                          "Alpha-Regular.ttf");
}

// A Type 1 family has no name table: only what the font gives is told.
FamilyFacts type1Facts() {
    FamilyFacts facts;
    facts.format = FamilyFacts::Format::Type1;
    facts.faceCount = 1;
    facts.styles = {QStringLiteral("Regular")};
    facts.file = QStringLiteral("/usr/share/fonts/X11/Type1/Beta-Regular.pfb");
    return facts;
}

QString type1Details() {
    return QStringLiteral("Format: Type 1\n"
                          "Faces: 1 (Regular)\n"
                          "File: /usr/share/fonts/X11/Type1/Beta-Regular.pfb");
}

QPoint rowCentre(ListBox *list, int row) {
    return list->visualRect(list->model()->index(row, 0)).center();
}

// The tooltip the list shows for the row, after the last one has gone: empty
// when it shows none.
QString toolTipOver(ListBox *list, int row) {
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(the last tooltip stays)");
    const QPoint at = rowCentre(list, row);
    QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QString descriptionOf(ListBox *list, int row) {
    return list->model()->index(row, 0).data(Qt::AccessibleDescriptionRole).toString();
}

// Three families: Alpha and Beta with their facts, Gamma with none known.
TestApp::Options threeFamilies() {
    TestApp::Options options;
    options.families = {{QStringLiteral("Alpha"), TT, false},
                        {QStringLiteral("Beta"), TT | Device, false},
                        {QStringLiteral("Gamma"), TT, false}};
    return options;
}

} // namespace

class TestFontFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void detailsText_data();
    void detailsText();
    void tooltipsTellTheFactsOnlyWhenAsked();
    void quickMatchEntriesTellTheFactsToo();
    void fileEntriesFollowTheSelection_data();
    void fileEntriesFollowTheSelection();
    void openContainingFolderAndCopyFilePath();

private:
    void openPopupOver(int row);
    void clickEntry(int index);

    std::unique_ptr<TestApp> m_app;
};

void TestFontFiles::init() {
    m_app = std::make_unique<TestApp>(threeFamilies());
    m_app->fontFacts().set(QStringLiteral("Alpha"), trueTypeFacts());
    m_app->fontFacts().set(QStringLiteral("Beta"), type1Facts());
    m_app->showStarted();
    QVERIFY(QTest::qWaitForWindowActive(&m_app->form()));
}

void TestFontFiles::cleanup() {
    QToolTip::hideText();
    m_app.reset();
}

void TestFontFiles::detailsText_data() {
    QTest::addColumn<FamilyFacts>("facts");
    QTest::addColumn<QString>("text");
    QTest::newRow("every fact") << trueTypeFacts() << trueTypeDetails();
    QTest::newRow("Type 1, no name table") << type1Facts() << type1Details();

    FamilyFacts bitmap;
    bitmap.format = FamilyFacts::Format::Bitmap;
    bitmap.faceCount = 30;
    for (int size = 8; size <= 24; size += 2)
        bitmap.styles.append(QString::number(size));
    bitmap.file = QStringLiteral("/f.pcf.gz");
    QTest::newRow("many styles are cut")
        << bitmap
        << QStringLiteral("Format: Bitmap\nFaces: 30 (8, 10, 12, 14, 16, 18, 20, 22, "
                          "\u2026)\nFile: /f.pcf.gz");

    FamilyFacts wordy;
    wordy.licence = QString(120, QLatin1Char('x'));
    wordy.designer = QStringLiteral("  ");
    QTest::newRow("a long licence is cut")
        << wordy << QStringLiteral("License: ") + QString(79, QLatin1Char('x')) + QChar(0x2026);
}

void TestFontFiles::detailsText() {
    QFETCH(FamilyFacts, facts);
    QFETCH(QString, text);
    QCOMPARE(FontDetailsText::describe(facts), text);
}

void TestFontFiles::tooltipsTellTheFactsOnlyWhenAsked() {
    ListBox *list = m_app->form().fntLst;
    QCOMPARE(list->items(), (QStringList{"Alpha", "Beta", "Gamma"}));
    // Filling the list read nothing of the fonts.
    QCOMPARE(m_app->fontFacts().lookups(), 0);

    QCOMPARE(toolTipOver(list, 0), trueTypeDetails());
    QCOMPARE(descriptionOf(list, 0), trueTypeDetails());
    QCOMPARE(toolTipOver(list, 1), type1Details());
    QCOMPARE(descriptionOf(list, 1), type1Details());
    // A family whose facts are unknown has no tooltip; its name is still
    // what a screen reader says.
    QCOMPARE(toolTipOver(list, 2), QString());
    QCOMPARE(list->model()->index(2, 0).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Gamma"));
}

void TestFontFiles::quickMatchEntriesTellTheFactsToo() {
    frmTypeloom &form = m_app->form();
    form.txtS->setFocus();
    QTest::keyClicks(form.txtS, QStringLiteral("al"));
    QCOMPARE(form.lstQM->items(), QStringList{"Alpha"});
    QCOMPARE(toolTipOver(form.lstQM, 0), trueTypeDetails());
    QCOMPARE(descriptionOf(form.lstQM, 0), trueTypeDetails());
}

void TestFontFiles::openPopupOver(int row) {
    ListBox *list = m_app->form().fntLst;
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, rowCentre(list, row));
    QTRY_VERIFY(m_app->form().mnuFavs->menu()->isVisible());
}

void TestFontFiles::clickEntry(int index) {
    QMenu *menu = m_app->form().mnuFavs->menu();
    QAction *action = m_app->form().mnuFavorites(index)->action();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

void TestFontFiles::fileEntriesFollowTheSelection_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("nothing selected") << -1 << false;
    QTest::newRow("a family with a known file") << 0 << true;
    QTest::newRow("a family whose file is unknown") << 2 << false;
}

void TestFontFiles::fileEntriesFollowTheSelection() {
    QFETCH(int, selected);
    QFETCH(bool, enabled);
    frmTypeloom &form = m_app->form();
    form.fntLst->setListIndex(selected);
    openPopupOver(1);
    for (int entry : {frmTypeloom::OpenContainingFolderEntry, frmTypeloom::CopyFilePathEntry})
        QCOMPARE(form.mnuFavorites(entry)->isEnabled(), enabled);
    // The favourites entries keep their own rules: Add is for a selection
    // outside the favourites.
    QCOMPARE(form.mnuFavorites(frmTypeloom::AddFavoriteEntry)->isEnabled(), selected >= 0);
    QCOMPARE(form.mnuFavorites(frmTypeloom::RemoveFavoriteEntry)->isEnabled(), false);

    // A disabled entry does nothing when pressed.
    clickEntry(frmTypeloom::CopyFilePathEntry);
    QCOMPARE(m_app->clipboard().text().has_value(), enabled);
    form.mnuFavs->menu()->close();
}

void TestFontFiles::openContainingFolderAndCopyFilePath() {
    frmTypeloom &form = m_app->form();
    const QString file = trueTypeFacts().file;
    form.fntLst->setListIndex(0);

    openPopupOver(0);
    QCOMPARE(form.mnuFavs->menu()->actions().indexOf(
                 form.mnuFavorites(frmTypeloom::OpenContainingFolderEntry)->action()),
             5);
    clickEntry(frmTypeloom::OpenContainingFolderEntry);
    QCOMPARE(m_app->fileManager().shown(), QStringList{file});
    QVERIFY(!m_app->clipboard().text());

    openPopupOver(0);
    clickEntry(frmTypeloom::CopyFilePathEntry);
    QCOMPARE(m_app->clipboard().calls(), (QStringList{"clear", "setText " + file}));
    QCOMPARE(m_app->fileManager().shown(), QStringList{file});
}

QTEST_MAIN(TestFontFiles)
#include "tst_fontfiles.moc"
