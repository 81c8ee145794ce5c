// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <memory>

namespace Typeloom {

class Translations;

// The program's command line: --help and --version of its own, the font files
// to open, and the options every Qt program takes (-style, -platform,
// -reverse...), which are Qt's to act on. Like Qt, it reads a word with one
// dash as one option, never as a run of one-letter options. Help and version
// are answered before the window system is opened, so they work without a
// display.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    CommandLine();
    ~CommandLine();

    // Reads the arguments before the application object exists. Prints the
    // help or the version and exits with 0 when either is asked for;
    // otherwise returns, and any option it does not know is left for Qt.
    // Makes a core application of its own only to print, so call it before
    // the program's application object exists. The help is given in the
    // language of `translations`.
    void answerHelpOrVersion(int &argc, char **argv, Translations &translations);

    // The window system and the X display that the arguments name for Qt
    // (-platform, -display), which Qt takes over its environment variables;
    // empty when none is named.
    QString platformArgument() const;
    QString displayArgument() const;

    // The arguments left once the GUI application has taken out its own
    // options: anything left but our options and files is an error. Returns
    // false after printing it to stderr.
    bool acceptRemaining(const QStringList &arguments);
    // The font files named after the options, once acceptRemaining took them.
    QStringList fontFiles() const { return m_parser->positionalArguments(); }

private:
    // A parser of the program's options, described in the language in force.
    void describeOptions();

    std::unique_ptr<QCommandLineParser> m_parser;
};

} // namespace Typeloom
