// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <functional>
#include <unistd.h>

// A CUPS scheduler of the test's own, with its configuration, socket, spool
// and logs in a folder of the build tree, and a cups-pdf queue whose PDFs land
// there too. The machine's own CUPS is never asked or changed.
//
// cups-pdf reads its settings from the fixed /etc/cups; the scheduler runs in
// a mount namespace of its own in which the folder's configuration is mounted
// over /etc/cups, so neither the machine's settings nor its files are touched.
// That needs root, as cups-pdf itself does.
class PrivateCupsd {
public:
    static constexpr const char *QueueName = "TypeloomPDF";

    PrivateCupsd()
        : m_dir(QCoreApplication::applicationDirPath() + QStringLiteral("/cupsd-XXXXXX")) {}
    ~PrivateCupsd() { stop(); }

    // Empty when the scheduler is running; otherwise why it is not.
    QString start() {
        if (geteuid() != 0)
            return QStringLiteral("the private scheduler and cups-pdf need root");
        if (!m_dir.isValid())
            return QStringLiteral("no folder for the scheduler");
        // The filters run as the scheduler's own user and read the spool.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadGroup | QFile::ExeGroup |
                                                QFile::ReadOther | QFile::ExeOther);
        for (const char *sub : {"etc", "spool/tmp", "cache", "state", "log", "out", "pdfspool"})
            QDir(m_dir.path()).mkpath(QString::fromLatin1(sub));
        writeConfiguration();
        qputenv("CUPS_SERVER", socketPath().toLocal8Bit());

        const QString script =
            QStringLiteral("mount --bind \"$1/etc\" /etc/cups && "
                           "exec cupsd -f -c \"$1/etc/cupsd.conf\" -s \"$1/etc/cups-files.conf\"");
        m_daemon.setProcessChannelMode(QProcess::ForwardedChannels);
        m_daemon.start(QStringLiteral("unshare"),
                       {QStringLiteral("--mount"), QStringLiteral("--propagation"),
                        QStringLiteral("private"), QStringLiteral("sh"), QStringLiteral("-c"),
                        script, QStringLiteral("sh"), m_dir.path()});
        if (!m_daemon.waitForStarted(30000))
            return QStringLiteral("unshare did not start: ") + m_daemon.errorString();
        if (!waitFor([] {
                return run({QStringLiteral("lpstat"), QStringLiteral("-r")})
                    .contains(QStringLiteral("is running"));
            }))
            return QStringLiteral("the scheduler never answered; see ") +
                   path(QStringLiteral("log/error_log"));
        return QString();
    }

    // Sends SIGTERM to the scheduler's own process and waits for it to end.
    void stop() {
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(m_daemon.processId()), SIGTERM);
        m_daemon.waitForFinished(30000);
    }

    // The PDF reaches cups-pdf as PostScript. Ghostscript's conversion would
    // turn its fonts into Type 3 glyphs without text; pdftocairo keeps the text
    // readable for pdftotext.
    bool addQueue() {
        return lpadmin({QStringLiteral("-p"), QString::fromLatin1(QueueName), QStringLiteral("-E"),
                        QStringLiteral("-v"), QStringLiteral("cups-pdf:/"), QStringLiteral("-P"),
                        QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"),
                        QStringLiteral("-o"),
                        QStringLiteral("pdftops-renderer-default=pdftocairo")});
    }
    bool removeQueue() { return lpadmin({QStringLiteral("-x"), QString::fromLatin1(QueueName)}); }

    QString outputFolder() const { return path(QStringLiteral("out")); }

    // The PDFs cups-pdf has written so far.
    QStringList outputs() const {
        QStringList files;
        for (const QString &name :
             QDir(outputFolder())
                 .entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed))
            files.append(QDir(outputFolder()).filePath(name));
        return files;
    }

    // Polls with a generous deadline: the machine may be busy.
    static bool waitFor(const std::function<bool()> &condition) {
        QDeadlineTimer deadline(120000);
        while (!deadline.hasExpired()) {
            if (condition())
                return true;
            QCoreApplication::processEvents();
            QThread::msleep(100);
        }
        return condition();
    }

private:
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    QString socketPath() const { return path(QStringLiteral("cups.sock")); }

    static QString run(const QStringList &command) {
        QProcess process;
        process.start(command.first(), command.mid(1));
        process.waitForFinished(60000);
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    static bool lpadmin(const QStringList &arguments) {
        QProcess process;
        process.start(QStringLiteral("lpadmin"), arguments);
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    void write(const QString &relative, const QString &text) const {
        QFile file(path(relative));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }

    void writeConfiguration() const {
        write(QStringLiteral("etc/cupsd.conf"),
              QStringLiteral(
                  "LogLevel warn\n"
                  "Listen %1\n"
                  "Browsing Off\n"
                  "DefaultAuthType None\n"
                  "WebInterface No\n"
                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                  .arg(socketPath()));
        write(QStringLiteral("etc/cups-files.conf"), QStringLiteral("ServerRoot %1/etc\n"
                                                                    "RequestRoot %1/spool\n"
                                                                    "TempDir %1/spool/tmp\n"
                                                                    "CacheDir %1/cache\n"
                                                                    "StateDir %1/state\n"
                                                                    "AccessLog %1/log/access_log\n"
                                                                    "ErrorLog %1/log/error_log\n"
                                                                    "PageLog %1/log/page_log\n"
                                                                    "ServerBin /usr/lib/cups\n"
                                                                    "DataDir /usr/share/cups\n"
                                                                    "SystemGroup root\n")
                                                         .arg(m_dir.path()));
        write(QStringLiteral("etc/cups-pdf.conf"), QStringLiteral("Out %1/out\n"
                                                                  "AnonDirName %1/out\n"
                                                                  "Spool %1/pdfspool\n"
                                                                  "Log %1/log\n"
                                                                  "Grp root\n")
                                                       .arg(m_dir.path()));
    }

    QTemporaryDir m_dir;
    QProcess m_daemon;
};
