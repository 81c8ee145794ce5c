// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace Typeloom {

// The system clipboard, plain text only.
class Clipboard {
    Q_DISABLE_COPY(Clipboard)

public:
    Clipboard() = default;
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setText(const QString &text) = 0;
};

class QtClipboard : public Clipboard {
public:
    void clear() override;
    void setText(const QString &text) override;
};

} // namespace Typeloom
