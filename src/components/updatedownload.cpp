// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/updatedownload.h"

#include "core/atomicfile.h"
#include "core/httpget.h"
#include "core/httpgetplugin.h"

#include <QCoreApplication>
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
    , m_cacheFile(cacheFile) {}

void UpdateDownload::fetch(const QUrl &url, std::chrono::milliseconds timeout,
                           std::chrono::milliseconds deadline) {
    m_url = url;
    m_deadline = deadline;
    const httpGetPlugin::Loaded network = httpGetPlugin::load();
    if (!network.get) {
        // Told as any other failure is, once the caller has connected.
        QTimer::singleShot(0, this, [this, error = network.error] { fail(error); });
        return;
    }
    // The transfer is a child: deleting the download cancels it.
    network.get->get(
        {url, timeout, deadline, kMaximumSize},
        [this](const HttpGetAnswer &answer) { finish(answer); }, this);
}

void UpdateDownload::finish(const HttpGetAnswer &answer) {
    if (answer.failure != HttpGetAnswer::Failure::None) {
        fail(failure(answer));
        return;
    }
    const UpdateRead result =
        updateInformationFrom(answer.body, m_program, m_url.toDisplayString());
    // A failed write keeps the old copy, which the next start reads again.
    if (result.information && !m_cacheFile.isEmpty())
        (void)writeFileAtomically(m_cacheFile, answer.body);
    Q_EMIT finished(result);
    deleteLater();
}

void UpdateDownload::fail(const QString &error) {
    UpdateRead result;
    result.error = error;
    Q_EMIT finished(result);
    deleteLater();
}

QString UpdateDownload::failure(const HttpGetAnswer &answer) const {
    const QString address = m_url.toDisplayString();
    switch (answer.failure) {
    case HttpGetAnswer::Failure::TooLarge:
        return tr("The answer from %1 is too large to be update information.").arg(address);
    case HttpGetAnswer::Failure::PastDeadline: {
        const auto seconds = std::chrono::ceil<std::chrono::seconds>(m_deadline).count();
        return tr("The update check timed out: %1 did not send its whole answer within %2 "
                  "seconds.")
            .arg(address, QString::number(seconds));
    }
    case HttpGetAnswer::Failure::NoAnswerInTime:
        return tr("%1 did not answer in time.").arg(address);
    case HttpGetAnswer::Failure::Error:
    case HttpGetAnswer::Failure::None:
        break;
    }
    return tr("%1 could not be read: %2").arg(address, answer.errorText);
}

} // namespace Typeloom
