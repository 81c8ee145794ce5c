// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>

#include <memory>

// A web server on 127.0.0.1 for the update checks. An answering server speaks
// HTTPS with the fixture certificate and answers every request with one body;
// a trickling one sends the body of that answer one byte a second, as a server
// at the end of a very slow line does; a silent one takes connections and never says a
// word, as a server that hangs does. Call trustFixtureCertificate() once so
// that the program's requests accept the answering server.
class LocalWebServer : public QObject {
public:
    enum class Mode { Answer, Trickle, Silent };

    explicit LocalWebServer(Mode mode, QByteArray body = {})
        : m_body(std::move(body))
        , m_mode(mode) {
        if (mode == Mode::Silent) {
            m_server = new QTcpServer(this);
        } else {
            auto *server = new QSslServer(this);
            server->setSslConfiguration(serverConfiguration());
            m_server = server;
        }
        connect(m_server, &QTcpServer::pendingConnectionAvailable, this,
                &LocalWebServer::takeConnections);
        m_server->listen(QHostAddress::LocalHost);
    }

    bool isListening() const { return m_server->isListening(); }
    QUrl url(const QString &path = QStringLiteral("/update.ini")) const {
        QUrl url;
        url.setScheme(QStringLiteral("https"));
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(m_server->serverPort());
        url.setPath(path);
        return url;
    }
    int connectionCount() const { return m_connections.size(); }
    void setBody(const QByteArray &body) { m_body = body; }

    static void trustFixtureCertificate() {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates(QSslCertificate::fromPath(fixture("localhost.crt")));
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

private:
    static QString fixture(const char *name) {
        return QStringLiteral(TYPELOOM_TEST_DATA_DIR "/updates/") + QLatin1String(name);
    }

    static QSslConfiguration serverConfiguration() {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificateChain(QSslCertificate::fromPath(fixture("localhost.crt")));
        QFile key(fixture("localhost.key"));
        if (key.open(QIODevice::ReadOnly))
            configuration.setPrivateKey(QSslKey(&key, QSsl::Ec));
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        return configuration;
    }

    void takeConnections() {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            m_connections.append(socket);
            if (qobject_cast<QSslServer *>(m_server))
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        }
    }

    void answer(QTcpSocket *socket) {
        QByteArray &request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                                QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n";
        if (m_mode == Mode::Trickle) {
            socket->write(head);
            trickle(socket, m_body);
            return;
        }
        socket->write(head + m_body);
        socket->disconnectFromHost();
    }

    // The body one byte a second: the line is never quiet for long, yet the
    // answer takes as many seconds as it has bytes.
    void trickle(QTcpSocket *socket, const QByteArray &response) {
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        connect(timer, &QTimer::timeout, socket, [socket, timer, response, sent] {
            socket->write(response.mid((*sent)++, 1));
            if (*sent == response.size()) {
                timer->stop();
                socket->disconnectFromHost();
            }
        });
        timer->start(1000);
    }

    QTcpServer *m_server = nullptr;
    QByteArray m_body;
    Mode m_mode;
    QList<QPointer<QTcpSocket>> m_connections;
    QHash<QTcpSocket *, QByteArray> m_requests;
};
