#include "core/numerictext.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// "&H" and one to eight hexadecimal digits, as hand-edited settings may hold.
// The digits are a 16-bit pattern when there are up to four of them and a
// 32-bit one otherwise, so "&HFFFF" is -1 and "&H10000" is 65536.
std::optional<double> hexadecimalValue(const QString &text) {
    static const QRegularExpression hex(QStringLiteral(R"(^[ \t]*&[hH]([0-9A-Fa-f]{1,8})[ \t]*$)"));
    const QRegularExpressionMatch match = hex.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QStringView digits = match.capturedView(1);
    const quint32 pattern = digits.toUInt(nullptr, 16);
    if (digits.size() <= 4)
        return qint16(quint16(pattern));
    return qint32(pattern);
}

} // namespace

std::optional<double> numericValue(const QString &text) {
    if (const std::optional<double> hex = hexadecimalValue(text))
        return hex;
    static const QRegularExpression number(
        QStringLiteral(R"(^[ \t]*([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?)[ \t]*$)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = match.captured(1).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint16> toInteger16(const QString &text) {
    const std::optional<double> value = numericValue(text);
    if (!value)
        return std::nullopt;
    // Rounding happens before the range check: 32767.5 rounds to 32768,
    // which does not fit.
    const double rounded = std::nearbyint(*value);
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return qint16(rounded);
}

std::optional<int> scrollValueFromSetting(const QString &text, int min, int max) {
    const std::optional<qint16> value = toInteger16(text);
    if (!value || *value < min || *value > max)
        return std::nullopt;
    return *value;
}
