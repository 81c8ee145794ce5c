// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/fontfixtures.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QTest>

// Fonts installed into and removed from a font folder while the program runs.
// The category choice brings the program's fontconfig configuration up to
// date; Qt is given a new family when it is first shown.
class TestFontFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fontInstalledWhileRunningPreviews();
    void fontRemovedWhileRunning_data();
    void fontRemovedWhileRunning();
};

namespace {

struct Program : ProgramOnItsFonts {
    void chooseTrueType() { press(form().optSymF(0)); }
    bool listed(const QString &family) { return form().fntLst->findStringExact(family) > -1; }
    void select(const QString &family) {
        form().fntLst->setListIndex(form().fntLst->findStringExact(family));
    }
};

} // namespace

void TestFontFolder::fontInstalledWhileRunningPreviews() {
    Program program;
    // Installed within the second of the last choice: fontconfig's own check
    // of its folders counts whole seconds.
    program.chooseTrueType();
    const InstalledFontCopy font(InstalledFontCopy::Reading::AtNextCategory);
    QVERIFY(font.isValid());
    QVERIFY(!program.listed(font.family()));

    program.chooseTrueType();
    QVERIFY(program.listed(font.family()));
    program.select(font.family());

    QVERIFY(program.messages->shown().isEmpty());
    QCOMPARE(QFontInfo(program.form().lblS->font()).family(), font.family());
}

void TestFontFolder::fontRemovedWhileRunning_data() {
    QTest::addColumn<bool>("chosenAgain");
    QTest::newRow("between listing and preview") << false;
    QTest::newRow("before the next choice") << true;
}

void TestFontFolder::fontRemovedWhileRunning() {
    QFETCH(bool, chosenAgain);
    const InstalledFontCopy font(InstalledFontCopy::Reading::AtNextCategory);
    QVERIFY(font.isValid());
    Program program;
    QVERIFY(program.listed(font.family()));

    QVERIFY(font.remove());
    if (chosenAgain) {
        program.chooseTrueType();
        QVERIFY(!program.listed(font.family()));
        return;
    }
    program.select(font.family());
    QCOMPARE(program.messages->shown().size(), 1);
    const FakeMessageBox::Shown &box = program.messages->shown().first();
    QCOMPARE(box.title, QStringLiteral("Font Error"));
    QVERIFY2(box.text.contains(QStringLiteral("ERROR: 1001")), qPrintable(box.text));
    QVERIFY(program.form().lblS->caption().value_or(QString()).isEmpty());
}

TYPELOOM_PROGRAM_FONTS_MAIN(TestFontFolder)
#include "tst_fontfolder.moc"
