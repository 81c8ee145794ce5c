// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/keystroke.h"

#include <QTest>

using namespace Typeloom;

// How each code is typed: the keystroke named in the window's title while the
// character map shows, and the Alt code that screen readers are told.
class TestKeystroke : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keystrokeOfCode_data();
    void keystrokeOfCode();
};

void TestKeystroke::keystrokeOfCode_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("keystroke");
    QTest::addColumn<QString>("altCode");
    QTest::newRow("negative") << -1 << ""
                              << "";
    QTest::newRow("below the map") << 31 << ""
                                   << "";
    QTest::newRow("space") << 32 << "Spacebar"
                           << "Alt+32";
    QTest::newRow("first own key") << 33 << "!"
                                   << "Alt+33";
    QTest::newRow("letter A") << 65 << "A"
                              << "Alt+65";
    QTest::newRow("tilde") << 126 << "~"
                           << "Alt+126";
    QTest::newRow("delete") << 127 << "Alt+127"
                            << "Alt+127";
    QTest::newRow("euro") << 128 << "Alt+0128"
                          << "Alt+0128";
    QTest::newRow("no-break space") << 160 << "Alt+0160"
                                    << "Alt+0160";
    QTest::newRow("copyright") << 169 << "Alt+0169"
                               << "Alt+0169";
    QTest::newRow("last") << 255 << "Alt+0255"
                          << "Alt+0255";
    QTest::newRow("above the map") << 256 << ""
                                   << "";
}

void TestKeystroke::keystrokeOfCode() {
    QFETCH(int, code);
    QFETCH(QString, keystroke);
    QCOMPARE(keystrokeText(code), keystroke);
    QTEST(altCodeKeystroke(code), "altCode");
    // No caption at all for a code the map does not hold.
    QCOMPARE(keystrokeCaption(code),
             keystroke.isEmpty() ? QString() : "Typeloom   Symbol -> Keystroke: " + keystroke);
}

QTEST_GUILESS_MAIN(TestKeystroke)
#include "tst_keystroke.moc"
