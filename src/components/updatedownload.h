// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/updateinformation.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>

namespace Typeloom {

struct HttpGetAnswer;

// Fetches update information from a web address in the background. When the
// answer names a version of the program, it replaces the copy kept in the
// storage folder, which later checks read without waiting on the network; any
// other answer leaves that copy as it was.
//
// The download belongs to its parent and deletes itself once it has finished;
// deleting the parent first cancels it. It reads the address through the
// network plug-in, loaded when the first download starts.
class UpdateDownload : public QObject {
    Q_OBJECT
public:
    // The longest wait for the next bytes of the answer.
    static constexpr std::chrono::milliseconds kTimeout{10000};
    // The longest wait for the whole answer: a server that sends a byte now
    // and then never trips the wait above.
    static constexpr std::chrono::milliseconds kDeadline{30000};
    // Update information is a few lines; a larger answer is not one.
    static constexpr qint64 kMaximumSize = 64 * 1024;

    static UpdateDownload *start(const QUrl &url, const QString &program, const QString &cacheFile,
                                 QObject *parent, std::chrono::milliseconds timeout = kTimeout,
                                 std::chrono::milliseconds deadline = kDeadline);

Q_SIGNALS:
    // error is a sentence for the user, empty when information was read.
    void finished(const Typeloom::UpdateRead &result);

private:
    UpdateDownload(const QString &program, const QString &cacheFile, QObject *parent);
    void fetch(const QUrl &url, std::chrono::milliseconds timeout,
               std::chrono::milliseconds deadline);
    void finish(const HttpGetAnswer &answer);
    void fail(const QString &error);
    QString failure(const HttpGetAnswer &answer) const;

    QString m_program;
    QString m_cacheFile;
    QUrl m_url;
    std::chrono::milliseconds m_deadline{0};
};

} // namespace Typeloom
