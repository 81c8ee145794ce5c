#include "core/commandline.h"

#include "core/version.h"

#include <cstdio>

namespace {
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

CommandLine::CommandLine()
    : m_help({QStringLiteral("h"), QStringLiteral("help")}, tr("Show this help and exit."))
    , m_version({QStringLiteral("v"), QStringLiteral("version")},
                tr("Show the program's name and version and exit.")) {
    m_parser.setApplicationDescription(tr("Browse, preview and compare the installed fonts."));
    // As Qt reads its own: -reverse is one option, not -r -e -v -e -r -s -e.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
    m_parser.addOptions(qtOptions());
}

void CommandLine::answerHelpOrVersion(int &argc, char **argv) {
    // Options of Qt's own that are not documented (the X11 plugin's -name,
    // for one) are still among the arguments, so an unknown option is no
    // error yet.
    (void)m_parser.parse(argumentList(argc, argv));
    if (!m_parser.isSet(m_help) && !m_parser.isSet(m_version))
        return;
    // The parser names the program and its version through the application.
    const QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(version::kProductName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(version::kVersionText));
    if (m_parser.isSet(m_help))
        m_parser.showHelp(EXIT_SUCCESS);
    m_parser.showVersion();
}

QString CommandLine::platformArgument() const {
    return m_parser.value(QString(kPlatformOption));
}

QString CommandLine::displayArgument() const {
    return m_parser.value(QString(kDisplayOption));
}

bool CommandLine::acceptRemaining(const QStringList &arguments) {
    if (!m_parser.parse(arguments)) {
        printError(m_parser.errorText());
        return false;
    }
    if (!m_parser.positionalArguments().isEmpty()) {
        printError(tr("Unexpected argument '%1': Typeloom opens no files.")
                       .arg(m_parser.positionalArguments().constFirst()));
        return false;
    }
    return true;
}
