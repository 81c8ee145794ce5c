// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace Typeloom {

class HttpGet;

// Loads the plug-in that reads web addresses, and with it Qt's network
// classes, when the program first needs them.
namespace httpGetPlugin {

struct Loaded {
    // The plug-in's reader, which lives as long as the program; null when
    // the plug-in could not be loaded.
    HttpGet *get = nullptr;
    // Then a sentence for the user that says why.
    QString error;
};

// The plug-in file of a program whose executable is in `applicationDir`: a
// program of the build tree uses the build's plug-in, any other one the plug-in
// installed with it, in the same place relative to its own folder.
QString fileFor(const QString &applicationDir);

// The plug-in of the running program (fileFor its own folder). Once loaded,
// it is kept: later calls give the same reader.
Loaded load();

// The plug-in in `file`.
Loaded loadFrom(const QString &file);

} // namespace httpGetPlugin

} // namespace Typeloom
