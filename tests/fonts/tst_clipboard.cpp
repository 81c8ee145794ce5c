// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/testapp.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

using namespace Typeloom;

namespace {

struct Window {
    TestApp app;
    // Refers into `app`, so it must stay declared after it: members are initialised in declaration
    // order.
    frmTypeloom &form = app.form();

    void select(ListBox *list, const QString &name) {
        list->setListIndex(list->findStringExact(name));
    }
};

} // namespace

class TestClipboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copyFontName_data();
    void copyFontName();
    void copySelectedChar_data();
    void copySelectedChar();
    void systemClipboardHoldsPlainText();
};

void TestClipboard::copyFontName_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<QStringList>("previewed");
    QTest::addColumn<QString>("copied");

    QTest::newRow("before any preview") << false << QStringList{} << "Arial";
    QTest::newRow("after a preview, menu") << true << QStringList{"DejaVu Sans"} << "DejaVu Sans";
    QTest::newRow("after a preview, button")
        << false << QStringList{"Tahoma", "DejaVu Sans"} << "DejaVu Sans";
    // The failed family never reached the preview label.
    QTest::newRow("after a failed preview")
        << false << QStringList{"Tahoma", "Gone Grotesk"} << "Tahoma";
}

void TestClipboard::copyFontName() {
    QFETCH(bool, fromMenu);
    QFETCH(QStringList, previewed);
    QFETCH(QString, copied);
    Window w;
    // Set before the selections below, because selecting a name is what starts its preview.
    w.app.fontCheck().setFailure("Gone Grotesk", {FontApplyError::NotInstalled, "gone"});
    w.form.fntLst->addItems({"DejaVu Sans", "Gone Grotesk", "Tahoma"});
    for (const QString &name : previewed)
        w.select(w.form.fntLst, name);

    if (fromMenu)
        w.form.mnuEdits(0)->action()->trigger();
    else
        w.form.cmdCopy->click();

    QCOMPARE(w.app.clipboard().calls(), (QStringList{"clear", "setText " + copied}));
    QCOMPARE(w.app.clipboard().text(), copied);
}

void TestClipboard::copySelectedChar_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("plain letter") << 1 << QStringList{"clear", "setText B"};
    // The log entry is "setText " plus the copied space, hence two blanks.
    QTest::newRow("space") << 0 << QStringList{"clear", "setText  "};
    QTest::newRow("beyond ASCII") << 2 << QStringList{"clear", "setText \u00e9"};
    // With no character selected the command still clears, but sets no text.
    QTest::newRow("nothing selected") << -1 << QStringList{"clear"};
}

void TestClipboard::copySelectedChar() {
    QFETCH(int, selected);
    QFETCH(QStringList, calls);
    Window w;
    w.form.lstChrs->addItems({" ", "B", "\u00e9"});
    w.form.lstChrs->setListIndex(selected);

    w.form.mnuEdits(1)->action()->trigger();

    QCOMPARE(w.app.clipboard().calls(), calls);
}

void TestClipboard::systemClipboardHoldsPlainText() {
    TestApp app({.real = {.clipboard = std::make_unique<QtClipboard>()}});
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Gives the copy something to replace, so old content cannot pass for a result.
    clipboard->setText("left over");

    app.form().cmdCopy->click();
    QCOMPARE(clipboard->text(), QStringLiteral("Arial"));
    QCOMPARE(clipboard->mimeData()->formats(), QStringList{"text/plain"});

    // No character is selected here, so "Arial" must be cleared and nothing put in its place.
    app.form().mnuEdits(1)->action()->trigger();
    QVERIFY(clipboard->text().isEmpty());
}

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
