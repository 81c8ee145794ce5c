// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtPlugin>

#include <chrono>
#include <functional>

namespace Typeloom {

// One HTTP GET of a small file, such as the update information.
struct HttpGetRequest {
    QUrl url;
    // The longest wait for the next bytes of the answer.
    std::chrono::milliseconds transferTimeout{0};
    // The longest wait for the whole answer.
    std::chrono::milliseconds deadline{0};
    // A larger answer is given up as soon as its size shows.
    qint64 maximumSize = 0;
};

// What a GET was answered: the body, or why there is none.
struct HttpGetAnswer {
    enum class Failure {
        None,
        // More than the request's maximum size.
        TooLarge,
        // The whole answer took longer than the deadline.
        PastDeadline,
        // No bytes came within the transfer timeout.
        NoAnswerInTime,
        // Anything else; errorText says what, in Qt's words.
        Error,
    };

    Failure failure = Failure::None;
    QByteArray body;
    QString errorText;
};

// Reads web addresses. The program's network classes are a plug-in that
// provides this (see core/httpgetplugin.h), so that they are loaded only
// when a web address is first read, never for a start-up that reads none.
class HttpGet {
public:
    using Answered = std::function<void(const HttpGetAnswer &)>;

    virtual ~HttpGet() = default;

    // Starts a GET. `answered` is called once, always later from the event
    // loop, never from within get(). The GET belongs to `parent`; deleting
    // the object returned cancels it, and `answered` is then never called.
    virtual QObject *get(const HttpGetRequest &request, Answered answered, QObject *parent) = 0;
};

} // namespace Typeloom

#define TYPELOOM_HTTP_GET_IID "com.corvane.Typeloom.HttpGet/1"
Q_DECLARE_INTERFACE(Typeloom::HttpGet, TYPELOOM_HTTP_GET_IID)
