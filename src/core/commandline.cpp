#include "core/commandline.h"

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
} // namespace

CommandLine::CommandLine()
    : m_help({QStringLiteral("h"), QStringLiteral("help")}, tr("Show this help and exit."))
    , m_version({QStringLiteral("v"), QStringLiteral("version")},
                tr("Show the program's name and version and exit.")) {
    m_parser.setApplicationDescription(tr("Browse, preview and compare the installed fonts."));
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
    m_parser.addPositionalArgument(
        QStringLiteral("FILE"),
        tr("Font files to open (TrueType, OpenType, Type 1, WOFF); their families are listed "
           "for this run, and can be installed for your account."),
        QStringLiteral("[FILE...]"));
}

void CommandLine::answerHelpOrVersion(int &argc, char **argv) {
    // Options the window system will take are still among the arguments, so
    // an unknown option is no error yet.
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

bool CommandLine::acceptRemaining(const QStringList &arguments) {
    if (!m_parser.parse(arguments)) {
        printError(m_parser.errorText());
        return false;
    }
    return true;
}
