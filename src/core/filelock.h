// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace Typeloom {

// Copies of the program that run at once read a shared file, change it and
// write it back under a lock, so that none writes over what another saved in
// between. The lock is a QLockFile beside the file, "<file>.lock". One left
// behind by a copy that was killed belongs to no running process and is taken
// over at once; one held by a running copy is waited for, a few seconds at
// most. Returns the held lock, or nullptr with a reason.
std::unique_ptr<QLockFile> lockForUpdate(const QString &path, QString *errorString = nullptr);

} // namespace Typeloom
