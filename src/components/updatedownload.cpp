// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/updatedownload.h"

#include "core/atomicfile.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace Typeloom {

namespace {

// The application deletes its children only once it can no longer deliver
// events, while a network thread of theirs may still be sending some: the
// downloads it owns go first, in its last clean-up.
void deleteApplicationDownloads() {
    qDeleteAll(
        QCoreApplication::instance()->findChildren<UpdateDownload *>(Qt::FindDirectChildrenOnly));
}

} // namespace

UpdateDownload *UpdateDownload::start(const QUrl &url, const QString &program,
                                      const QString &cacheFile, QObject *parent,
                                      std::chrono::milliseconds timeout,
                                      std::chrono::milliseconds deadline) {
    auto *download = new UpdateDownload(program, cacheFile, parent);
    if (parent && parent == QCoreApplication::instance())
        qAddPostRoutine(deleteApplicationDownloads);
    download->fetch(url, timeout, deadline);
    return download;
}

UpdateDownload::UpdateDownload(const QString &program, const QString &cacheFile, QObject *parent)
    : QObject(parent)
    , m_program(program)
    , m_cacheFile(cacheFile)
    , m_network(new QNetworkAccessManager(this)) {}

void UpdateDownload::fetch(const QUrl &url, std::chrono::milliseconds timeout,
                           std::chrono::milliseconds deadline) {
    m_url = url;
    m_deadline = deadline;
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    // Ask for the file itself, never a copy some cache on the way kept.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &UpdateDownload::limitSize);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateDownload::finish);
    // Ends with the download, which deletes it as its child.
    QTimer::singleShot(deadline, this, &UpdateDownload::giveUp);
}

void UpdateDownload::giveUp() {
    if (m_done)
        return;
    m_pastDeadline = true;
    m_reply->abort();
}

void UpdateDownload::limitSize(qint64 received) {
    if (received <= kMaximumSize || m_tooLarge)
        return;
    m_tooLarge = true;
    m_reply->abort();
}

void UpdateDownload::finish() {
    UpdateRead result;
    if (m_reply->error() == QNetworkReply::NoError && !m_tooLarge) {
        const QByteArray bytes = m_reply->readAll();
        result = updateInformationFrom(bytes, m_program, m_url.toDisplayString());
        // A failed write keeps the old copy, which the next start reads again.
        if (result.information && !m_cacheFile.isEmpty())
            (void)writeFileAtomically(m_cacheFile, bytes);
    } else {
        result.error = failure();
    }
    m_done = true;
    m_reply->deleteLater();
    Q_EMIT finished(result);
    deleteLater();
}

QString UpdateDownload::failure() const {
    const QString address = m_url.toDisplayString();
    if (m_tooLarge)
        return tr("The answer from %1 is too large to be update information.").arg(address);
    if (m_pastDeadline) {
        const auto seconds = std::chrono::ceil<std::chrono::seconds>(m_deadline).count();
        return tr("The update check timed out: %1 did not send its whole answer within %2 "
                  "seconds.")
            .arg(address, QString::number(seconds));
    }
    if (m_reply->error() == QNetworkReply::OperationCanceledError)
        return tr("%1 did not answer in time.").arg(address);
    return tr("%1 could not be read: %2").arg(address, m_reply->errorString());
}

} // namespace Typeloom
