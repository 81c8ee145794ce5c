// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/filemanager.h"

#include <QStringList>

// Remembers each file it was asked to show.
class FakeFileManager : public Typeloom::FileManager {
public:
    const QStringList &shown() const { return m_shown; }
    void showFile(const QString &path) override { m_shown.append(path); }

private:
    QStringList m_shown;
};
