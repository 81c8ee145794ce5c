#include "core/commandline.h"

#include "core/translations.h"
#include "core/version.h"

#include <cstdio>

namespace {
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

constexpr auto kHelp = QLatin1StringView("help");
constexpr auto kVersion = QLatin1StringView("version");
} // namespace

CommandLine::CommandLine() {
    describeOptions();
}

CommandLine::~CommandLine() = default;

void CommandLine::describeOptions() {
    m_parser = std::make_unique<QCommandLineParser>();
    m_parser->setApplicationDescription(tr("Browse, preview and compare the installed fonts."));
    m_parser->addOption({{QStringLiteral("h"), QString(kHelp)}, tr("Show this help and exit.")});
    m_parser->addOption({{QStringLiteral("v"), QString(kVersion)},
                         tr("Show the program's name and version and exit.")});
    m_parser->addPositionalArgument(
        QStringLiteral("FILE"),
        tr("Font files to open (TrueType, OpenType, Type 1, WOFF); their families are listed "
           "for this run, and can be installed for your account."),
        QStringLiteral("[FILE...]"));
}

void CommandLine::answerHelpOrVersion(int &argc, char **argv, Translations &translations) {
    // Options the window system will take are still among the arguments, so
    // an unknown option is no error yet.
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

bool CommandLine::acceptRemaining(const QStringList &arguments) {
    if (!m_parser->parse(arguments)) {
        printError(m_parser->errorText());
        return false;
    }
    return true;
}
