// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/int16arithmetic.h"

#include <QObject>

#include <cfenv>
#include <cmath>
#include <limits>

namespace Typeloom {

namespace int16 {
namespace {

PrinterStatus store(double value, qint16 &result) {
    if (!(value >= std::numeric_limits<qint16>::min() &&
          value <= std::numeric_limits<qint16>::max()))
        return PrinterStatus::failed(PrinterStatus::Overflow, QObject::tr("Overflow"));
    result = static_cast<qint16>(value);
    return PrinterStatus::done();
}

} // namespace

PrinterStatus sum(qint32 a, qint32 b, qint16 &result) {
    return store(static_cast<double>(a) + b, result);
}

PrinterStatus wholeNumber(double value, qint16 &result) {
    // Round-to-nearest is the floating-point default; rint rounds halves to even in it.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::rint(value);
    std::fesetround(mode);
    return store(rounded, result);
}

} // namespace int16

} // namespace Typeloom
