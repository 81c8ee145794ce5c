#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <memory>

class Translations;

// The program's command line: --help, --version and the font files to open.
// The first two are answered before the window system is opened, so they work
// without a display.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    CommandLine();
    ~CommandLine();

    // Prints the help or the version and exits with 0 when either is asked
    // for; returns otherwise. Makes a core application of its own only then,
    // so call it before the program's application object exists. The help is
    // given in the language of `translations`.
    void answerHelpOrVersion(int &argc, char **argv, Translations &translations);

    // The arguments left once the GUI application has taken out the window
    // system's own options (-platform, -style...): anything left but our
    // options is an error. Returns false after printing it to stderr.
    bool acceptRemaining(const QStringList &arguments);
    // The font files named after the options, once acceptRemaining took them.
    QStringList fontFiles() const { return m_parser->positionalArguments(); }

private:
    // A parser of the program's options, described in the language in force.
    void describeOptions();

    std::unique_ptr<QCommandLineParser> m_parser;
};
