// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/fontconfigcatalogue.h"
#include "fontbackend/fontconfiglibrary.h"
#include "support/testapp.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Typeloom;

class TestFontProblems : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unsavedTableIsToldOnceTheWindowIsUp();
};

// The installed fonts are read, but their table cannot be saved: the list
// shows them, and once the window is on screen one box says what went wrong,
// in words for the user, and no later list says it again.
void TestFontProblems::unsavedTableIsToldOnceTheWindowIsUp() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile blocker(dir.filePath(QStringLiteral("cache")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString table = blocker.fileName() + QStringLiteral("/typeloom/fonts.table");
    FontconfigLibrary library(table);
    QVERIFY(!library.tableError().isEmpty());

    TestApp app(
        {.load = true, .real = {.catalogue = std::make_unique<FontconfigCatalogue>(library)}});
    frmTypeloom &form = app.form();
    QVERIFY(form.fntLst->listCount() > 0);
    QVERIFY(app.messageBox().shown().isEmpty());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE_WITH_TIMEOUT(app.messageBox().shown().size(), 1, 60000);
    const FakeMessageBox::Shown box = app.messageBox().shown().first();
    QCOMPARE(box.icon, MessageBox::Icon::Warning);
    QCOMPARE(box.title, QStringLiteral("Installed fonts"));
    QVERIFY2(box.text.startsWith(QStringLiteral("Typeloom lists the installed fonts it could read, "
                                                "but the table of fonts could not be saved to ")),
             qPrintable(box.text));
    QVERIFY2(box.text.contains(table), qPrintable(box.text));

    QTest::mouseClick(form.optSymF(1), Qt::LeftButton);
    QTest::mouseClick(form.optSymF(0), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(app.messageBox().shown().size(), 1);
}

QTEST_MAIN(TestFontProblems)
#include "tst_fontproblems.moc"
