// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/printer.h"

namespace Typeloom {

// The printouts lay out their pages in 16-bit twips. A result outside
// -32768..32767 is an overflow, and the target keeps its value.
namespace int16 {

PrinterStatus sum(qint32 a, qint32 b, qint16 &result);

// Rounded to the nearest integer, halves to the even neighbour.
PrinterStatus wholeNumber(double value, qint16 &result);

} // namespace int16

} // namespace Typeloom
