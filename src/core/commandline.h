#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

// The program's command line: --help, --version and the font files to open.
// The first two are answered before the window system is opened, so they work
// without a display.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    CommandLine();

    // Prints the help or the version and exits with 0 when either is asked
    // for; returns otherwise. Makes a core application of its own only then,
    // so call it before the program's application object exists.
    void answerHelpOrVersion(int &argc, char **argv);

    // The arguments left once the GUI application has taken out the window
    // system's own options (-platform, -style...): anything left but our
    // options is an error. Returns false after printing it to stderr.
    bool acceptRemaining(const QStringList &arguments);
    // The font files named after the options, once acceptRemaining took them.
    QStringList fontFiles() const { return m_parser.positionalArguments(); }

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
};
