// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Includes one header from a layer's code; the build of this file tells
// whether that layer can see the header.
#include LAYERING_PROBE_HEADER
