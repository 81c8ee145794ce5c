// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/control.h"
#include "resources/modloadres.h"
#include "resources/stringtable.h"
#include "window/frmtypeloom.h"

#include <QTest>

using namespace Typeloom;

namespace {
// A control whose caption and tooltip can be missing or refuse to be set.
class StubControl : public Control {
public:
    StubControl(QString kind, QString tag, std::optional<QString> caption,
                std::optional<QString> tip)
        : m_kind(std::move(kind))
        , m_caption(std::move(caption))
        , m_tip(std::move(tip)) {
        setTag(tag);
    }
    QString kindName() const override { return m_kind; }
    std::optional<QString> caption() const override { return m_caption; }
    bool setCaption(const QString &c) override {
        if (!m_caption)
            return false;
        m_caption = c;
        return true;
    }
    std::optional<QString> toolTipText() const override { return m_tip; }
    bool setToolTipText(const QString &t) override {
        if (!m_tip)
            return false;
        m_tip = t;
        return true;
    }

private:
    QString m_kind;
    std::optional<QString> m_caption;
    std::optional<QString> m_tip;
};
} // namespace

class TestLoadResTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowCaptionsAfterLoading_data();
    void windowCaptionsAfterLoading();
    void failuresLeaveTextsAndBlockTheTooltip_data();
    void failuresLeaveTextsAndBlockTheTooltip();
    void tableHasItsFortyTexts();
};

void TestLoadResTexts::windowCaptionsAfterLoading_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::newRow("exit button") << "cmdOKC" << 0 << "&Exit";
    QTest::newRow("view chars") << "cmdOKC" << 1 << "View Chrs";
    QTest::newRow("ok") << "cmdOKC" << 2 << "&OK";
    QTest::newRow("quick match") << "chkQ" << -1 << "&Quick match";
    QTest::newRow("hint") << "lblDum" << 0 << "Type a few letters of the font name.";
    QTest::newRow("count heading") << "lblDum" << 1 << "Fonts";
    QTest::newRow("search heading") << "lblDum" << 2 << "Font Search";
    QTest::newRow("preview heading") << "lblDum" << 3 << "Preview";
    QTest::newRow("file exit") << "mnuFiles" << 3 << "&Exit";
    QTest::newRow("separator stays") << "mnuFiles" << 2 << "-";
    QTest::newRow("truetype") << "mnuViews" << 2 << "&TrueType fonts";
    QTest::newRow("favorites") << "mnuViews" << 6 << "Font &Favorites";
    QTest::newRow("digit label untouched") << "lblF" << 3 << " 3 ";
    QTest::newRow("tooltip kept") << "cmdOKC" << 1 << "View Chrs";
}

void TestLoadResTexts::windowCaptionsAfterLoading() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, caption);
    frmTypeloom form;
    modLoadRes::LoadResTexts(form.controls());
    Control *control = form.control(name, index);
    QVERIFY(control);
    QCOMPARE(control->caption().value_or(QString()), caption);
    QCOMPARE(form.windowTitle(), QStringLiteral("Typeloom"));
    QCOMPARE(form.cmdOKC(1)->toolTip(), QStringLiteral("View Map"));
}

void TestLoadResTexts::failuresLeaveTextsAndBlockTheTooltip_data() {
    using Opt = std::optional<QString>;
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<Opt>("caption");
    QTest::addColumn<Opt>("tip");
    QTest::addColumn<Opt>("expectedCaption");
    QTest::addColumn<Opt>("expectedTip");

    QTest::newRow("caption and tooltip")
        << "CommandButton"
        << "239" << Opt("#") << Opt("238") << Opt("&Exit") << Opt("View Chrs");
    QTest::newRow("number without text keeps #")
        << "CommandButton"
        << "121" << Opt("#") << Opt("238") << Opt("#") << Opt("238");
    QTest::newRow("no caption skips tooltip")
        << "ListBox"
        << "120" << Opt() << Opt("238") << Opt() << Opt("238");
    QTest::newRow("no tag, tooltip numeric")
        << "CommandButton"
        << "" << Opt("#") << Opt("106") << Opt("#") << Opt("Font Search");
    QTest::newRow("menu number") << "Menu"
                                 << "" << Opt("237") << Opt() << Opt("&Raster fonts") << Opt();
    QTest::newRow("menu number without text") << "Menu"
                                              << "" << Opt("121") << Opt() << Opt("121") << Opt();
    QTest::newRow("menu separator") << "Menu"
                                    << "" << Opt("-") << Opt() << Opt("-") << Opt();
    QTest::newRow("menu tag ignored") << "Menu"
                                      << "239" << Opt("Open") << Opt() << Opt("Open") << Opt();
    QTest::newRow("label digit caption, no tag")
        << "Label"
        << "" << Opt(" 7 ") << Opt("") << Opt(" 7 ") << Opt("");
}

void TestLoadResTexts::failuresLeaveTextsAndBlockTheTooltip() {
    using Opt = std::optional<QString>;
    QFETCH(QString, kind);
    QFETCH(QString, tag);
    QFETCH(Opt, caption);
    QFETCH(Opt, tip);
    StubControl control(kind, tag, caption, tip);
    StubControl next(QStringLiteral("CommandButton"), QStringLiteral("104"), QStringLiteral("#"),
                     QString());
    modLoadRes::LoadResTexts({&control, &next}, &StringTable::text);
    QTEST(control.caption(), "expectedCaption");
    QTEST(control.toolTipText(), "expectedTip");
    // The error flag is cleared for every control.
    QCOMPARE(next.caption(), Opt("&OK"));
}

void TestLoadResTexts::tableHasItsFortyTexts() {
    int count = 0;
    for (int n = 0; n < 300; ++n)
        count += StringTable::text(n).has_value();
    QCOMPARE(count, 40);
    QCOMPARE(StringTable::text(101), std::optional<QString>("FontName"));
    QCOMPARE(StringTable::text(240), std::optional<QString>("Font &Favorites"));
    QCOMPARE(StringTable::text(121), std::nullopt);
}

QTEST_MAIN(TestLoadResTexts)
#include "tst_loadrestexts.moc"
