#include "core/numerictext.h"

#include <QRegularExpression>

#include <cmath>

std::optional<double> numericValue(const QString &text) {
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
