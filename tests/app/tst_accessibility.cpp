// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/testapp.h"

#include <QAccessible>
#include <QApplication>
#include <QStyleFactory>
#include <QTest>

#include <cmath>

using namespace Typeloom;

// What the window offers the keyboard, screen readers and dark themes, on
// the whole program built over fake services. What reaches a screen reader
// over the desktop's bus, such as the announced title, is tst_atspi's.
namespace {

struct Fixture {
    TestApp app{{.families = {{QStringLiteral("DejaVu Sans"), FontType::kTrueType, false},
                              {QStringLiteral("DejaVu Serif"), FontType::kTrueType, false},
                              {QStringLiteral("Liberation Sans"), FontType::kTrueType, false},
                              {QStringLiteral("Wingdings"), FontType::kTrueType, true}}}};
    frmTypeloom &form = app.form();

    Fixture() {
        app.showStarted();
        (void)QTest::qWaitForWindowActive(&form);
    }

    JumpLabel *jumpLabel(QChar character) const {
        const int index =
            character.isDigit() ? character.digitValue() : 10 + (character.unicode() - u'A');
        return form.lblF(index);
    }
};

// Contrast ratio of two colours as the web's accessibility guidelines define it.
double contrast(const QColor &a, const QColor &b) {
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The colour drawn behind a widget: its own when it fills its background,
// else that of the nearest container that does.
QColor backgroundBehind(const QWidget *widget) {
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    return {};
}

QPalette darkPalette() {
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x24, 0x24, 0x24);
    const QColor text(0xee, 0xee, 0xee);
    const QColor disabledText(0x80, 0x80, 0x80);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, disabledText);
    return dark;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void tabFollowsTheLayout();
    void jumpLabelsArePressableButtons();
    void previewTellsFontSizeStylesAndSample();
    void characterMapItemsNameAndExplainTheirCharacter();
    void symbolFontItemsAreNamedByTheirCode();
    void darkPaletteKeepsEveryCaptionReadable_data();
    void darkPaletteKeepsEveryCaptionReadable();
};

void TestAccessibility::initTestCase() {
    // The design's look on every desktop, whatever the machine's default style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void TestAccessibility::cleanup() {
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void TestAccessibility::tabFollowsTheLayout() {
    Fixture f;
    // View Chrs takes the focus once there is a preview.
    f.form.fntLst->setListIndex(0);
    QVERIFY(f.form.cmdOKC(frmTypeloom::ViewCharsButton)->isEnabled());
    const QList<QWidget *> mainView = {f.form.txtT,
                                       f.form.fntLst,
                                       f.form.lstQM,
                                       f.form.optSymF(Typeloom::TrueTypeFonts),
                                       f.form.txtS,
                                       f.form.chkQ,
                                       f.form.vscVS,
                                       f.form.cmdCopy,
                                       f.form.chkBold,
                                       f.form.chkItalic,
                                       f.form.cmdOKC(frmTypeloom::ViewCharsButton),
                                       f.form.cmdOKC(frmTypeloom::ExitButton)};
    f.form.txtT->setFocus();
    for (qsizetype i = 1; i <= mainView.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), mainView.at(i % mainView.size()));
    }

    QTest::mouseClick(f.form.cmdOKC(frmTypeloom::ViewCharsButton), Qt::LeftButton);
    QVERIFY(f.form.fraA(frmTypeloom::MapView)->isVisible());
    const QList<QWidget *> mapView = {
        f.form.lstChrs, f.form.hscF, f.form.cmdOKC(frmTypeloom::PrintMapButton),
        f.form.cmdOKC(frmTypeloom::CopyButton), f.form.cmdOKC(frmTypeloom::OkButton)};
    QCOMPARE(QApplication::focusWidget(), f.form.lstChrs);
    for (qsizetype i = 1; i <= mapView.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), mapView.at(i % mapView.size()));
    }
}

void TestAccessibility::jumpLabelsArePressableButtons() {
    Fixture f;
    for (int i = 0; i < frmTypeloom::kJumpLabelCount; ++i) {
        QVERIFY(f.form.lblF(i)->focusPolicy() == Qt::NoFocus);
        QAccessibleInterface *label = QAccessible::queryAccessibleInterface(f.form.lblF(i));
        QCOMPARE(label->role(), QAccessible::Button);
        const QString character = f.form.lblF(i)->caption().value_or(QString()).trimmed();
        QCOMPARE(label->text(QAccessible::Name), character);
        QCOMPARE(label->text(QAccessible::Description),
                 QStringLiteral("Fonts beginning with ") + character);
    }

    // No font begins with Q: nothing to press, and a press changes nothing.
    QAccessibleActionInterface *q =
        QAccessible::queryAccessibleInterface(f.jumpLabel(u'Q'))->actionInterface();
    QVERIFY(q->actionNames().isEmpty());
    const QString press = QAccessibleActionInterface::pressAction();
    q->doAction(press);
    QCOMPARE(f.form.lstQM->listCount(), 0);

    QAccessibleActionInterface *d =
        QAccessible::queryAccessibleInterface(f.jumpLabel(u'D'))->actionInterface();
    QCOMPARE(d->actionNames(), QStringList{press});
    d->doAction(press);
    QCOMPARE(f.form.lstQM->items(),
             (QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")}));
    QCOMPARE(f.form.txtS->text(), QString());
    QCOMPARE(QApplication::focusWidget(), f.form.lstQM);
}

void TestAccessibility::previewTellsFontSizeStylesAndSample() {
    Fixture f;
    QAccessibleInterface *preview = QAccessible::queryAccessibleInterface(f.form.lblS);
    QCOMPARE(preview->text(QAccessible::Name), QStringLiteral("Preview"));

    f.form.fntLst->setListIndex(f.form.fntLst->findStringExact(QStringLiteral("DejaVu Serif")));
    QCOMPARE(preview->text(QAccessible::Name),
             QStringLiteral("Preview of DejaVu Serif, 14 points, regular"));
    QCOMPARE(preview->text(QAccessible::Description), f.form.lblS->caption().value());
    QVERIFY(preview->text(QAccessible::Description).startsWith(QLatin1String("Sample\n")));

    static_cast<QAbstractButton *>(f.form.chkBold)->click();
    QVERIFY(f.form.vscVS->setValueChecked(30));
    QCOMPARE(preview->text(QAccessible::Name),
             QStringLiteral("Preview of DejaVu Serif, 30 points, bold"));
    static_cast<QAbstractButton *>(f.form.chkItalic)->click();
    QCOMPARE(preview->text(QAccessible::Name),
             QStringLiteral("Preview of DejaVu Serif, 30 points, bold italic"));

    // A search that finds nothing empties the preview, and its name says so.
    f.form.txtS->setText(QStringLiteral("x"));
    QCOMPARE(preview->text(QAccessible::Name), QStringLiteral("Preview"));
    QCOMPARE(preview->text(QAccessible::Description), QString());
}

void TestAccessibility::characterMapItemsNameAndExplainTheirCharacter() {
    Fixture f;
    f.form.fntLst->setListIndex(0);
    QTest::mouseClick(f.form.cmdOKC(frmTypeloom::ViewCharsButton), Qt::LeftButton);
    QCOMPARE(f.form.lstChrs->listCount(), 224);

    QAccessibleInterface *map = QAccessible::queryAccessibleInterface(f.form.lstChrs);
    QCOMPARE(map->text(QAccessible::Name), QStringLiteral("Character map"));
    QCOMPARE(map->childCount(), 224);
    const QList<std::tuple<int, QString, QString>> items = {
        {32, QStringLiteral("SPACE, Alt+32"),
         QStringLiteral("U+0020 SPACE \u2014 Ctrl+Shift+U, 20")},
        {65, QStringLiteral("LATIN CAPITAL LETTER A, Alt+65"),
         QStringLiteral("U+0041 LATIN CAPITAL LETTER A \u2014 Ctrl+Shift+U, 41")},
        {127, QStringLiteral("<control-007F>, Alt+127"),
         QStringLiteral("U+007F <control-007F> \u2014 Ctrl+Shift+U, 7f")},
        {0x80, QStringLiteral("EURO SIGN, Alt+0128"),
         QStringLiteral("U+20AC EURO SIGN \u2014 Ctrl+Shift+U, 20ac")},
        {0x9D, QStringLiteral("<control-009D>, Alt+0157"),
         QStringLiteral("U+009D <control-009D> \u2014 Ctrl+Shift+U, 9d")},
        {233, QStringLiteral("LATIN SMALL LETTER E WITH ACUTE, Alt+0233"),
         QStringLiteral("U+00E9 LATIN SMALL LETTER E WITH ACUTE \u2014 Ctrl+Shift+U, e9")},
        {255, QStringLiteral("LATIN SMALL LETTER Y WITH DIAERESIS, Alt+0255"),
         QStringLiteral("U+00FF LATIN SMALL LETTER Y WITH DIAERESIS \u2014 Ctrl+Shift+U, ff")},
    };
    for (const auto &[code, name, description] : items) {
        QAccessibleInterface *item = map->child(code - 32);
        QCOMPARE(item->text(QAccessible::Name), name);
        QCOMPARE(item->text(QAccessible::Description), description);
        const QModelIndex index = f.form.lstChrs->model()->index(code - 32, 0);
        QCOMPARE(index.data(Qt::ToolTipRole).toString(), description);
        // The item itself is still the bare character, which Copy takes.
        QCOMPARE(index.data(Qt::DisplayRole).toString().size(), 1);
    }
}

// Wingdings draws a black circle at code 108, which text has as the letter l:
// its items name no character the glyph is not.
void TestAccessibility::symbolFontItemsAreNamedByTheirCode() {
    Fixture f;
    f.form.fntLst->setListIndex(f.form.fntLst->findStringExact(QStringLiteral("Wingdings")));
    QTest::mouseClick(f.form.cmdOKC(frmTypeloom::ViewCharsButton), Qt::LeftButton);
    QCOMPARE(f.form.lstChrs->listCount(), 224);

    QAccessibleInterface *map = QAccessible::queryAccessibleInterface(f.form.lstChrs);
    const QList<std::tuple<int, QString, QString>> items = {
        {32, QStringLiteral("Symbol, code 32, Alt+32"),
         QStringLiteral("Code 32 of a symbol font, typed with Spacebar")},
        {108, QStringLiteral("Symbol, code 108, Alt+108"),
         QStringLiteral("Code 108 of a symbol font, typed with l")},
        {127, QStringLiteral("Symbol, code 127, Alt+127"),
         QStringLiteral("Code 127 of a symbol font, typed with Alt+127")},
        {0x9E, QStringLiteral("Symbol, code 158, Alt+0158"),
         QStringLiteral("Code 158 of a symbol font, typed with Alt+0158")},
        {255, QStringLiteral("Symbol, code 255, Alt+0255"),
         QStringLiteral("Code 255 of a symbol font, typed with Alt+0255")},
    };
    for (const auto &[code, name, description] : items) {
        QAccessibleInterface *item = map->child(code - 32);
        QCOMPARE(item->text(QAccessible::Name), name);
        QCOMPARE(item->text(QAccessible::Description), description);
        QCOMPARE(f.form.lstChrs->model()->index(code - 32, 0).data(Qt::ToolTipRole).toString(),
                 description);
    }

    // Back to a text font, the items are its characters again. (Without a
    // screen reader listening Qt keeps the item interfaces asked for above
    // past the rebuild, so another item is asked.)
    QTest::mouseClick(f.form.cmdOKC(frmTypeloom::OkButton), Qt::LeftButton);
    f.form.fntLst->setListIndex(f.form.fntLst->findStringExact(QStringLiteral("DejaVu Sans")));
    QTest::mouseClick(f.form.cmdOKC(frmTypeloom::ViewCharsButton), Qt::LeftButton);
    QCOMPARE(map->child(109 - 32)->text(QAccessible::Name),
             QStringLiteral("LATIN SMALL LETTER M, Alt+109"));
}

void TestAccessibility::darkPaletteKeepsEveryCaptionReadable_data() {
    QTest::addColumn<bool>("switchedWhileRunning");
    QTest::newRow("dark from the start") << false;
    QTest::newRow("switched to dark while running") << true;
}

void TestAccessibility::darkPaletteKeepsEveryCaptionReadable() {
    QFETCH(bool, switchedWhileRunning);
    if (!switchedWhileRunning)
        QApplication::setPalette(darkPalette());
    Fixture f;
    f.form.fntLst->setListIndex(0);
    if (switchedWhileRunning) {
        QApplication::setPalette(darkPalette());
        // The desktop's change of theme reaches the widgets as events.
        QCoreApplication::processEvents();
    }

    const QList<QWidget *> widgets = f.form.findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisible())
            continue;
        const QString name = widget->objectName();
        // No control keeps a light background of its own.
        if (widget->autoFillBackground())
            QVERIFY2(widget->palette().color(widget->backgroundRole()).lightness() < 128,
                     qPrintable(name));
        if (!qobject_cast<QLabel *>(widget) && !qobject_cast<QAbstractButton *>(widget))
            continue;
        // Captions read at the guidelines' 4.5:1; a disabled one is meant to
        // stand back, but stays visible.
        const double ratio =
            contrast(widget->palette().color(widget->foregroundRole()), backgroundBehind(widget));
        const double least = widget->isEnabled() ? 4.5 : 2.0;
        QVERIFY2(ratio >= least, qPrintable(name + QStringLiteral(": ") + QString::number(ratio)));
    }
    // For a look at the window: TYPELOOM_SCREENSHOTS names a folder.
    const QString shots = qEnvironmentVariable("TYPELOOM_SCREENSHOTS");
    if (!shots.isEmpty())
        f.form.grab().save(shots + QStringLiteral("/dark-%1.png").arg(switchedWhileRunning));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
