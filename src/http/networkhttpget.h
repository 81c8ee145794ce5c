// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/httpget.h"

#include <QObject>

namespace Typeloom {

// Reads web addresses with Qt's network classes. The program loads this
// plug-in, and the network libraries with it, only when it first reads one.
class NetworkHttpGet : public QObject, public HttpGet {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TYPELOOM_HTTP_GET_IID)
    Q_INTERFACES(Typeloom::HttpGet)
public:
    using QObject::QObject;

    QObject *get(const HttpGetRequest &request, Answered answered, QObject *parent) override;
};

} // namespace Typeloom
