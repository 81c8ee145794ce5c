// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "http/networkhttpget.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace Typeloom {

namespace {

// One GET and its network access, which go with it: deleting it cancels the
// request, and its reply can then no longer reach it.
class Transfer : public QObject {
public:
    Transfer(const HttpGetRequest &request, HttpGet::Answered answered, QObject *parent)
        : QObject(parent)
        , m_answered(std::move(answered))
        , m_maximumSize(request.maximumSize) {
        QNetworkRequest network(request.url);
        network.setTransferTimeout(static_cast<int>(request.transferTimeout.count()));
        // Ask for the file itself, never a copy some cache on the way kept.
        network.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        m_reply = m_network->get(network);
        connect(m_reply, &QNetworkReply::downloadProgress, this, &Transfer::limitSize);
        connect(m_reply, &QNetworkReply::finished, this, &Transfer::finish);
        // Ends with the transfer, which deletes it as its child.
        QTimer::singleShot(request.deadline, this, &Transfer::giveUp);
    }

private:
    void giveUp() {
        if (m_done)
            return;
        m_pastDeadline = true;
        m_reply->abort();
    }

    void limitSize(qint64 received) {
        if (received <= m_maximumSize || m_tooLarge)
            return;
        m_tooLarge = true;
        m_reply->abort();
    }

    void finish() {
        m_done = true;
        HttpGetAnswer answer;
        if (m_tooLarge)
            answer.failure = HttpGetAnswer::Failure::TooLarge;
        else if (m_reply->error() == QNetworkReply::NoError)
            answer.body = m_reply->readAll();
        else if (m_pastDeadline)
            answer.failure = HttpGetAnswer::Failure::PastDeadline;
        else if (m_reply->error() == QNetworkReply::OperationCanceledError)
            answer.failure = HttpGetAnswer::Failure::NoAnswerInTime;
        else
            answer = {HttpGetAnswer::Failure::Error, {}, m_reply->errorString()};
        m_reply->deleteLater();
        m_answered(answer);
    }

    HttpGet::Answered m_answered;
    qint64 m_maximumSize;
    QNetworkAccessManager *m_network = new QNetworkAccessManager(this);
    QNetworkReply *m_reply = nullptr;
    bool m_tooLarge = false;
    bool m_pastDeadline = false;
    bool m_done = false;
};

} // namespace

QObject *NetworkHttpGet::get(const HttpGetRequest &request, Answered answered, QObject *parent) {
    return new Transfer(request, std::move(answered), parent);
}

} // namespace Typeloom
