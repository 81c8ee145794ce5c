// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/desktopsession.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <functional>

// The real program as a screen reader meets it: on an X server and a session
// bus of its own, with the desktop's accessibility switched on, its window
// read and used over AT-SPI by a small client (atspi_probe.py, on Debian's
// python3-pyatspi), and typed into with real key events (xdotool).
namespace {

using Node = QJsonObject;

QList<Node> childrenOf(const Node &node) {
    QList<Node> children;
    const QJsonArray array = node.value(QStringLiteral("children")).toArray();
    for (const QJsonValue &child : array)
        children.append(child.toObject());
    return children;
}

// Every node of the tree, parents before their children.
QList<Node> flatten(const Node &root) {
    QList<Node> all = {root};
    for (const Node &child : childrenOf(root))
        all += flatten(child);
    return all;
}

QString roleOf(const Node &node) {
    return node.value(QStringLiteral("role")).toString();
}
QString nameOf(const Node &node) {
    return node.value(QStringLiteral("name")).toString();
}
QString descriptionOf(const Node &node) {
    return node.value(QStringLiteral("description")).toString();
}
QStringList listOf(const Node &node, const char *key) {
    QStringList values;
    const QJsonArray array = node.value(QLatin1String(key)).toArray();
    for (const QJsonValue &value : array)
        values.append(value.toString());
    return values;
}
bool hasState(const Node &node, const char *state) {
    return listOf(node, "states").contains(QLatin1String(state));
}

QList<Node> withRole(const QList<Node> &nodes, const QString &role) {
    QList<Node> found;
    for (const Node &node : nodes)
        if (roleOf(node) == role)
            found.append(node);
    return found;
}

std::optional<Node> find(const QList<Node> &nodes, const QString &role, const QString &name) {
    for (const Node &node : nodes)
        if (roleOf(node) == role && nameOf(node) == name)
            return node;
    return std::nullopt;
}

constexpr QStringView kJumpCharacters = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

} // namespace

class TestAtSpi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyControlHasARoleAndAName();
    void jumpLabelsAreButtonsOutOfTheTabOrder();
    void pressingAJumpLabelRunsItsClick();
    void characterMapItemsAreNamedAndTitleChangesAnnounced();
    void keypadCodeTypesIntoTheSearchBox();

private:
    QJsonValue probe(const QStringList &arguments);
    QList<Node> tree();
    // Reads the tree until it satisfies the condition, for up to a minute;
    // nothing when it never does.
    std::optional<QList<Node>>
    waitForTree(const std::function<bool(const QList<Node> &)> &condition);
    bool press(const QString &role, const QString &name);
    bool xdotool(const QStringList &arguments);

    DesktopSession m_desktop;
    QProcess m_program;
};

QJsonValue TestAtSpi::probe(const QStringList &arguments) {
    QProcess process;
    process.setProcessEnvironment(m_desktop.environment());
    // Debian's own interpreter, which holds the AT-SPI bindings.
    process.start(QStringLiteral("/usr/bin/python3"),
                  QStringList{QFINDTESTDATA("atspi_probe.py")} + arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        qWarning("atspi_probe.py %s: %s", qPrintable(arguments.join(QLatin1Char(' '))),
                 process.readAllStandardError().constData());
        return QJsonValue::Undefined;
    }
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson("[" + process.readAllStandardOutput() + "]", &error);
    return error.error == QJsonParseError::NoError ? document.array().at(0)
                                                   : QJsonValue(QJsonValue::Undefined);
}

QList<Node> TestAtSpi::tree() {
    const QJsonValue root = probe({QStringLiteral("dump"), QString::number(m_program.processId())});
    return root.isObject() ? flatten(root.toObject()) : QList<Node>();
}

std::optional<QList<Node>>
TestAtSpi::waitForTree(const std::function<bool(const QList<Node> &)> &condition) {
    const QDeadlineTimer deadline(60000);
    do {
        const QList<Node> nodes = tree();
        if (condition(nodes))
            return nodes;
        QTest::qWait(250);
    } while (!deadline.hasExpired() && m_program.state() == QProcess::Running);
    return std::nullopt;
}

bool TestAtSpi::press(const QString &role, const QString &name) {
    return probe({QStringLiteral("press"), QString::number(m_program.processId()), role, name})
        .toBool();
}

bool TestAtSpi::xdotool(const QStringList &arguments) {
    QProcess process;
    process.setProcessEnvironment(m_desktop.environment());
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

void TestAtSpi::initTestCase() {
    QVERIFY2(m_desktop.startDisplay(), qPrintable(m_desktop.errorString()));
    QVERIFY2(m_desktop.startSessionBus(), qPrintable(m_desktop.errorString()));
    // A screen reader switches the desktop's accessibility on; the program
    // reads that when it starts.
    QVERIFY(probe({QStringLiteral("enable")}).toBool());

    m_program.setProcessEnvironment(m_desktop.environment());
    m_program.start(QStringLiteral(TYPELOOM_BINARY_PATH), {});
    QVERIFY(m_program.waitForStarted(30000));
    // Start-up has chosen the TrueType category once the font list is filled.
    const auto nodes = waitForTree([](const QList<Node> &seen) {
        const auto fonts = find(seen, QStringLiteral("list"), QStringLiteral("Font list"));
        return fonts && !childrenOf(*fonts).isEmpty();
    });
    QVERIFY2(nodes, m_program.readAllStandardError().constData());
    QVERIFY(find(*nodes, QStringLiteral("frame"), QStringLiteral("Typeloom")));
    // No window manager gives the window the input focus here, as a desktop
    // would: the keyboard and the focus states need it.
    QVERIFY(xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--all"),
                     QStringLiteral("--pid"), QString::number(m_program.processId()),
                     QStringLiteral("--name"), QStringLiteral("^Typeloom$"),
                     QStringLiteral("windowfocus"), QStringLiteral("--sync")}));
}

void TestAtSpi::cleanupTestCase() {
    m_program.terminate();
    m_program.waitForFinished(30000);
}

void TestAtSpi::everyControlHasARoleAndAName() {
    const QList<Node> nodes = tree();
    // Every kind a user reaches, in both views, shown or not.
    const QStringList named = {
        QStringLiteral("list"),         QStringLiteral("list item"),   QStringLiteral("scroll bar"),
        QStringLiteral("text"),         QStringLiteral("push button"), QStringLiteral("check box"),
        QStringLiteral("radio button"), QStringLiteral("menu"),        QStringLiteral("menu item")};
    for (const QString &role : named) {
        for (const Node &node : withRole(nodes, role))
            QVERIFY2(!nameOf(node).trimmed().isEmpty(),
                     qPrintable(role + QStringLiteral(" without a name")));
    }
    for (const char *list : {"Font list", "Quick match list", "Character map"})
        QVERIFY2(find(nodes, QStringLiteral("list"), QLatin1String(list)), list);
    for (const char *text : {"Your sample text", "Font search"})
        QVERIFY2(find(nodes, QStringLiteral("text"), QLatin1String(text)), text);
    for (const char *bar : {"Preview size", "Character map size"})
        QVERIFY2(find(nodes, QStringLiteral("scroll bar"), QLatin1String(bar)), bar);
    // The text box's own scroll bars too; a list shows AT-SPI its items only.
    QVERIFY(find(nodes, QStringLiteral("scroll bar"), QStringLiteral("Your sample text")));
}

void TestAtSpi::jumpLabelsAreButtonsOutOfTheTabOrder() {
    const QList<Node> nodes = tree();
    for (const QChar character : kJumpCharacters) {
        const auto label = find(nodes, QStringLiteral("push button"), QString(character));
        QVERIFY2(label, qPrintable(QString(character)));
        QVERIFY(!hasState(*label, "focusable"));
        QCOMPARE(descriptionOf(*label), QStringLiteral("Fonts beginning with %1").arg(character));
        // A label is pressable exactly while some font begins with it.
        QCOMPARE(listOf(*label, "actions").contains(QStringLiteral("Press")),
                 hasState(*label, "enabled"));
    }
    // The private font set has DejaVu fonts, but nothing beginning with Q.
    QVERIFY(hasState(*find(nodes, QStringLiteral("push button"), QStringLiteral("D")), "enabled"));
    QVERIFY(!hasState(*find(nodes, QStringLiteral("push button"), QStringLiteral("Q")), "enabled"));
}

void TestAtSpi::pressingAJumpLabelRunsItsClick() {
    QVERIFY(press(QStringLiteral("push button"), QStringLiteral("D")));
    const auto found = waitForTree([](const QList<Node> &seen) {
        const auto matches = find(seen, QStringLiteral("list"), QStringLiteral("Quick match list"));
        return matches && !childrenOf(*matches).isEmpty() && hasState(*matches, "focused");
    });
    QVERIFY(found);
    const QList<Node> &nodes = *found;
    const auto matches = find(nodes, QStringLiteral("list"), QStringLiteral("Quick match list"));
    for (const Node &item : childrenOf(*matches))
        QVERIFY2(nameOf(item).startsWith(QLatin1Char('D')), qPrintable(nameOf(item)));
    QVERIFY(find(nodes, QStringLiteral("label"), QStringLiteral("Font begins with: (D)")));

    // The preview tells what a sighted user sees: font, size, styles, sample.
    const QString first = nameOf(childrenOf(*matches).constFirst());
    const auto preview = find(nodes, QStringLiteral("label"),
                              QStringLiteral("Preview of %1, 14 points, regular").arg(first));
    QVERIFY2(preview, qPrintable(first));
    QVERIFY(descriptionOf(*preview).startsWith(QLatin1String("Sample\n0123456789\nQWERTY")));
}

void TestAtSpi::characterMapItemsAreNamedAndTitleChangesAnnounced() {
    QVERIFY(press(QStringLiteral("push button"), QStringLiteral("View Chrs")));
    const auto found = waitForTree([](const QList<Node> &seen) {
        const auto map = find(seen, QStringLiteral("list"), QStringLiteral("Character map"));
        return map && childrenOf(*map).size() == 224 && hasState(*map, "showing");
    });
    QVERIFY(found);
    const auto map = find(*found, QStringLiteral("list"), QStringLiteral("Character map"));
    const QList<Node> items = childrenOf(*map);
    QCOMPARE(items.size(), 224);
    const QList<std::tuple<int, QString, QString>> expected = {
        {32, QStringLiteral("SPACE, Alt+32"),
         QStringLiteral("U+0020 SPACE \u2014 Ctrl+Shift+U, 20")},
        {65, QStringLiteral("LATIN CAPITAL LETTER A, Alt+65"),
         QStringLiteral("U+0041 LATIN CAPITAL LETTER A \u2014 Ctrl+Shift+U, 41")},
        {128, QStringLiteral("EURO SIGN, Alt+0128"),
         QStringLiteral("U+20AC EURO SIGN \u2014 Ctrl+Shift+U, 20ac")},
        {233, QStringLiteral("LATIN SMALL LETTER E WITH ACUTE, Alt+0233"),
         QStringLiteral("U+00E9 LATIN SMALL LETTER E WITH ACUTE \u2014 Ctrl+Shift+U, e9")},
    };
    for (const auto &[code, name, description] : expected) {
        QCOMPARE(nameOf(items.at(code - 32)), name);
        QCOMPARE(descriptionOf(items.at(code - 32)), description);
    }

    // Selecting "é" as a screen reader does puts its keystroke in the title,
    // and the title's change is announced.
    const QJsonObject selection =
        probe({QStringLiteral("select"), QString::number(m_program.processId()),
               QStringLiteral("Character map"), QString::number(233 - 32)})
            .toObject();
    QVERIFY(selection.value(QStringLiteral("selected")).toBool());
    QCOMPARE(selection.value(QStringLiteral("announced")).toArray().last().toString(),
             QStringLiteral("Typeloom   Symbol -> Keystroke: Alt+0233"));

    QVERIFY(press(QStringLiteral("push button"), QStringLiteral("OK")));
    QVERIFY(waitForTree([](const QList<Node> &seen) {
        return find(seen, QStringLiteral("frame"), QStringLiteral("Typeloom")).has_value();
    }));
}

void TestAtSpi::keypadCodeTypesIntoTheSearchBox() {
    QVERIFY(probe({QStringLiteral("focus"), QString::number(m_program.processId()),
                   QStringLiteral("text"), QStringLiteral("Font search")})
                .toBool());
    QVERIFY(waitForTree([](const QList<Node> &seen) {
        const auto box = find(seen, QStringLiteral("text"), QStringLiteral("Font search"));
        return box && hasState(*box, "focused");
    }));
    // Alt held over the keypad's 0 2 3 3, as a user types Alt+0233.
    QVERIFY(xdotool({QStringLiteral("keydown"), QStringLiteral("Alt_L"), QStringLiteral("key"),
                     QStringLiteral("KP_0"), QStringLiteral("KP_2"), QStringLiteral("KP_3"),
                     QStringLiteral("KP_3"), QStringLiteral("keyup"), QStringLiteral("Alt_L")}));
    QVERIFY(waitForTree([](const QList<Node> &seen) {
        const auto box = find(seen, QStringLiteral("text"), QStringLiteral("Font search"));
        return box && box->value(QStringLiteral("text")).toString() == QStringLiteral("é");
    }));
}

QTEST_GUILESS_MAIN(TestAtSpi)
#include "tst_atspi.moc"
