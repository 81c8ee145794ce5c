// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/commandline.h"

#include "core/translations.h"
#include "core/version.h"

#include <cstdio>

namespace Typeloom {

namespace {
constexpr auto kHelp = QLatin1StringView("help");
constexpr auto kVersion = QLatin1StringView("version");
constexpr auto kPlatformOption = QLatin1StringView("platform");
constexpr auto kDisplayOption = QLatin1StringView("display");

QStringList argumentList(int argc, char **argv) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void printError(const QString &message) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The options that QGuiApplication and QApplication document. Known here so
// that the value of one is never read as an option of ours (-qwindowtitle -v
// names a window, it asks for no version), and so that one the window system
// in use did not take (-display off X11) is no error. Qt acts on them, so
// they stay out of our help.
QList<QCommandLineOption> qtOptions() {
    QList<QCommandLineOption> options;
    const auto add = [&options](QLatin1StringView name, bool takesValue) {
        QCommandLineOption option{QString(name)};
        if (takesValue)
            option.setValueName(QString(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        options.append(option);
    };
    for (const QLatin1StringView name :
         {kPlatformOption, QLatin1StringView("platformpluginpath"),
          QLatin1StringView("platformtheme"), QLatin1StringView("plugin"),
          QLatin1StringView("qmljsdebugger"), QLatin1StringView("qwindowgeometry"),
          QLatin1StringView("qwindowicon"), QLatin1StringView("qwindowtitle"),
          QLatin1StringView("session"), kDisplayOption, QLatin1StringView("geometry"),
          QLatin1StringView("style"), QLatin1StringView("stylesheet")})
        add(name, true);
    for (const QLatin1StringView name :
         {QLatin1StringView("reverse"), QLatin1StringView("widgetcount")})
        add(name, false);
    return options;
}
} // namespace

CommandLine::CommandLine() {
    describeOptions();
}

CommandLine::~CommandLine() = default;

void CommandLine::describeOptions() {
    m_parser = std::make_unique<QCommandLineParser>();
    m_parser->setApplicationDescription(tr("Browse, preview and compare the installed fonts."));
    // As Qt reads its own: -reverse is one option, not -r -e -v -e -r -s -e.
    m_parser->setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser->addOption({{QStringLiteral("h"), QString(kHelp)}, tr("Show this help and exit.")});
    m_parser->addOption({{QStringLiteral("v"), QString(kVersion)},
                         tr("Show the program's name and version and exit.")});
    m_parser->addOptions(qtOptions());
    m_parser->addPositionalArgument(
        QStringLiteral("FILE"),
        tr("Font files to open (TrueType, OpenType, Type 1, WOFF); their families are listed "
           "for this run, and can be installed for your account."),
        QStringLiteral("[FILE...]"));
}

void CommandLine::answerHelpOrVersion(int &argc, char **argv, Translations &translations) {
    // Options of Qt's own that are not documented (the X11 plugin's -name,
    // for one) are still among the arguments, so an unknown option is no
    // error yet.
    const QStringList arguments = argumentList(argc, argv);
    (void)m_parser->parse(arguments);
    const bool help = m_parser->isSet(QString(kHelp));
    if (!help && !m_parser->isSet(QString(kVersion)))
        return;
    // The parser names the program and its version through the application,
    // and its help is translated only once the application exists.
    const QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(version::kProductName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(version::kVersionText));
    if (!help)
        m_parser->showVersion();
    translations.install();
    describeOptions();
    (void)m_parser->parse(arguments);
    m_parser->showHelp(EXIT_SUCCESS);
}

QString CommandLine::platformArgument() const {
    return m_parser->value(QString(kPlatformOption));
}

QString CommandLine::displayArgument() const {
    return m_parser->value(QString(kDisplayOption));
}

bool CommandLine::acceptRemaining(const QStringList &arguments) {
    if (!m_parser->parse(arguments)) {
        printError(m_parser->errorText());
        return false;
    }
    return true;
}

} // namespace Typeloom
