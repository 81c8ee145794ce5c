// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/clipboard.h"

#include <QStringList>

#include <optional>

using namespace Typeloom;

// A clipboard of its own: holds what was last set, nothing after clear(), and
// logs each call so a test sees that the clipboard was emptied before being set.
class FakeClipboard : public Typeloom::Clipboard {
public:
    // No value while the clipboard is empty.
    std::optional<QString> text() const { return m_text; }
    const QStringList &calls() const { return m_calls; }

    void clear() override {
        m_text.reset();
        m_calls.append(QStringLiteral("clear"));
    }
    void setText(const QString &text) override {
        m_text = text;
        m_calls.append(QStringLiteral("setText ") + text);
    }

private:
    std::optional<QString> m_text;
    QStringList m_calls;
};
