// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/textbox.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QTest>
#include <QVBoxLayout>

using namespace Typeloom;

namespace {

// The style of desktops where a lone Alt press and release moves the focus to
// the menu bar, so a test can see that keypad codes never do that.
class AltKeyMenuStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One key pressed and released while Alt is held, with the modifiers the
// key events carry.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The text a key event carries: a keypad digit types its digit.
QString keyText(const Key &k) {
    if (k.key >= Qt::Key_0 && k.key <= Qt::Key_9)
        return QString(QChar(u'0' + (k.key - Qt::Key_0)));
    if (k.key >= Qt::Key_A && k.key <= Qt::Key_Z)
        return QString(QChar(u'a' + (k.key - Qt::Key_A)));
    return {};
}

Key pad(Qt::Key key) {
    return {key, Qt::AltModifier | Qt::KeypadModifier};
}

QList<Key> padDigits(const char *digits) {
    QList<Key> keys;
    for (const char *d = digits; *d; ++d)
        keys.append(pad(Qt::Key(Qt::Key_0 + (*d - '0'))));
    return keys;
}

} // namespace

Q_DECLARE_METATYPE(QList<Key>)

// Alt held while a code is typed on the numeric keypad types its
// Windows-1252 character when Alt is released, in both kinds of text box.
class TestAltNumpadEntry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void typesTheCodesCharacter_data();
    void typesTheCodesCharacter();
    void otherDigitsAreNoCode_data();
    void otherDigitsAreNoCode();
    void typesAtTheCursor();
    void readOnlyBoxTakesNothing();
    void menuBarIgnoresKeypadCodesButKeepsAccessKeys();

private:
    void typeWithAlt(QWidget *box, const QList<Key> &keys);
    QString textOf(QWidget *box) const;

    std::unique_ptr<QMainWindow> m_window;
    QMenu *m_fileMenu = nullptr;
    TextBox *m_line = nullptr;
    MultiLineTextBox *m_multi = nullptr;
};

void TestAltNumpadEntry::initTestCase() {
    QApplication::setStyle(new AltKeyMenuStyle(QStringLiteral("Fusion")));
}

void TestAltNumpadEntry::init() {
    m_window = std::make_unique<QMainWindow>();
    m_fileMenu = m_window->menuBar()->addMenu(QStringLiteral("&File"));
    m_fileMenu->addAction(QStringLiteral("&Print"));
    auto *central = new QWidget(m_window.get());
    auto *layout = new QVBoxLayout(central);
    m_line = new TextBox(QStringLiteral("txtS"), central);
    m_multi = new MultiLineTextBox(QStringLiteral("txtT"), central);
    layout->addWidget(m_line);
    layout->addWidget(m_multi);
    m_window->setCentralWidget(central);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestAltNumpadEntry::cleanup() {
    m_window.reset();
}

// The events of a keyboard on which Alt stays down while the keys are
// typed: QTest's own clicks would press and release Alt around each key.
void TestAltNumpadEntry::typeWithAlt(QWidget *box, const QList<Key> &keys) {
    box->setFocus();
    QTest::simulateEvent(box, true, Qt::Key_Alt, Qt::NoModifier, QString(), false);
    for (const Key &k : keys) {
        QTest::simulateEvent(box, true, k.key, k.modifiers, keyText(k), false);
        QTest::simulateEvent(box, false, k.key, k.modifiers, keyText(k), false);
    }
    QTest::simulateEvent(box, false, Qt::Key_Alt, Qt::NoModifier, QString(), false);
}

QString TestAltNumpadEntry::textOf(QWidget *box) const {
    return box == m_line ? m_line->text() : m_multi->toPlainText();
}

void TestAltNumpadEntry::typesTheCodesCharacter_data() {
    QTest::addColumn<QList<Key>>("keys");
    QTest::addColumn<QString>("typed");

    const QList<std::tuple<const char *, QList<Key>, QString>> rows = {
        {"Alt+0233", padDigits("0233"), QStringLiteral("é")},
        {"Alt+65", padDigits("65"), QStringLiteral("A")},
        {"Alt+32 is the space", padDigits("32"), QStringLiteral(" ")},
        {"Alt+0128 is the euro", padDigits("0128"), QStringLiteral("€")},
        {"Alt+0129 has no Windows-1252 letter", padDigits("0129"), QStringLiteral("\u0081")},
        {"Alt+0255", padDigits("0255"), QStringLiteral("ÿ")},
        {"without the zero still Windows-1252", padDigits("233"), QStringLiteral("é")},
        {"leading zeros", padDigits("00065"), QStringLiteral("A")},
        // Num Lock off: the keypad sends the cursor keys printed on it.
        {"Num Lock off",
         {pad(Qt::Key_Insert), pad(Qt::Key_Down), pad(Qt::Key_PageDown), pad(Qt::Key_PageDown)},
         QStringLiteral("é")},
        {"Num Lock off, 1 4 5",
         {pad(Qt::Key_End), pad(Qt::Key_Left), pad(Qt::Key_Clear)},
         QStringLiteral("\u2018")},
        {"Num Lock off, 6 7", {pad(Qt::Key_Right), pad(Qt::Key_Home)}, QStringLiteral("C")},
        {"Num Lock off, 8 9", {pad(Qt::Key_Up), pad(Qt::Key_PageUp)}, QStringLiteral("Y")},
        {"code 0", padDigits("0"), QString()},
        {"control code", padDigits("31"), QString()},
        {"past 255", padDigits("256"), QString()},
        {"far past 255", padDigits("99999999999"), QString()},
        {"Alt alone", {}, QString()},
        {"another key abandons the code",
         {pad(Qt::Key_6), {Qt::Key_Left, Qt::AltModifier}, pad(Qt::Key_5)},
         QString()},
        // Tools that type for the user toggle Num Lock around each keypad key.
        {"Num Lock toggled between digits",
         {{Qt::Key_NumLock, Qt::AltModifier},
          pad(Qt::Key_6),
          {Qt::Key_NumLock, Qt::AltModifier},
          pad(Qt::Key_5)},
         QStringLiteral("A")},
    };
    for (const auto &[tag, keys, typed] : rows)
        QTest::newRow(tag) << keys << typed;
}

void TestAltNumpadEntry::typesTheCodesCharacter() {
    QFETCH(QList<Key>, keys);
    QFETCH(QString, typed);
    for (QWidget *box : {static_cast<QWidget *>(m_line), static_cast<QWidget *>(m_multi)}) {
        typeWithAlt(box, keys);
        QCOMPARE(textOf(box), typed);
    }
}

// Digits typed elsewhere than on the keypad, or with Ctrl as well, are left
// to the text box: whatever it makes of them, they are no code.
void TestAltNumpadEntry::otherDigitsAreNoCode_data() {
    QTest::addColumn<QList<Key>>("keys");
    QTest::newRow("top-row digits")
        << QList<Key>{{Qt::Key_6, Qt::AltModifier}, {Qt::Key_5, Qt::AltModifier}};
    const Qt::KeyboardModifiers ctrlAltPad =
        Qt::AltModifier | Qt::ControlModifier | Qt::KeypadModifier;
    QTest::newRow("Ctrl held too") << QList<Key>{{Qt::Key_6, ctrlAltPad}, {Qt::Key_5, ctrlAltPad}};
}

void TestAltNumpadEntry::otherDigitsAreNoCode() {
    QFETCH(QList<Key>, keys);
    for (QWidget *box : {static_cast<QWidget *>(m_line), static_cast<QWidget *>(m_multi)}) {
        typeWithAlt(box, keys);
        QVERIFY2(!textOf(box).contains(QLatin1Char('A')), qPrintable(textOf(box)));
    }
}

void TestAltNumpadEntry::typesAtTheCursor() {
    m_line->setText(QStringLiteral("cafe!"));
    m_line->setCursorPosition(4);
    typeWithAlt(m_line, padDigits("0233"));
    QCOMPARE(m_line->text(), QStringLiteral("cafeé!"));
    // Two codes in a row, each ended by its own Alt release.
    typeWithAlt(m_line, padDigits("65"));
    typeWithAlt(m_line, padDigits("66"));
    QCOMPARE(m_line->text(), QStringLiteral("cafeéAB!"));
}

void TestAltNumpadEntry::readOnlyBoxTakesNothing() {
    m_line->setReadOnly(true);
    m_multi->setReadOnly(true);
    for (QWidget *box : {static_cast<QWidget *>(m_line), static_cast<QWidget *>(m_multi)}) {
        typeWithAlt(box, padDigits("65"));
        QCOMPARE(textOf(box), QString());
    }
}

void TestAltNumpadEntry::menuBarIgnoresKeypadCodesButKeepsAccessKeys() {
    QMenuBar *bar = m_window->menuBar();
    typeWithAlt(m_line, padDigits("65"));
    QCOMPARE(m_line->text(), QStringLiteral("A"));
    QVERIFY(m_line->hasFocus());
    QCOMPARE(bar->activeAction(), nullptr);

    // The same Alt alone still moves to the menu bar...
    typeWithAlt(m_line, {});
    QTRY_VERIFY(bar->activeAction() != nullptr);
    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_COMPARE(bar->activeAction(), nullptr);

    // ...and Alt+F still opens the File menu from the text box.
    m_line->setFocus();
    QTest::keyClick(m_line, Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), m_fileMenu);
    m_fileMenu->close();
    QCOMPARE(m_line->text(), QStringLiteral("A"));
}

QTEST_MAIN(TestAltNumpadEntry)
#include "tst_altnumpadentry.moc"
