// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/printersettingcodes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Typeloom {

namespace printercodes {
namespace {

template <typename T, std::size_t N>
std::optional<T> valueOf(const std::array<std::pair<int, T>, N> &table, int code) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [code](const auto &entry) { return entry.first == code; });
    if (found == table.end())
        return std::nullopt;
    return found->second;
}

template <typename T, std::size_t N>
int codeOf(const std::array<std::pair<int, T>, N> &table, T value) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [value](const auto &entry) { return entry.second == value; });
    return found == table.end() ? 0 : found->first;
}

constexpr std::array<std::pair<int, QPageLayout::Orientation>, 2> kOrientations = {{
    {kPortraitCode, QPageLayout::Portrait},
    {kLandscapeCode, QPageLayout::Landscape},
}};

constexpr std::array<std::pair<int, QPrinter::PaperSource>, 6> kPaperBins = {{
    {1, QPrinter::Upper},
    {2, QPrinter::Lower},
    {3, QPrinter::Middle},
    {4, QPrinter::Manual},
    {5, QPrinter::Envelope},
    {7, QPrinter::Auto},
}};

constexpr std::array<std::pair<int, QPrinter::ColorMode>, 2> kColorModes = {{
    {1, QPrinter::GrayScale},
    {2, QPrinter::Color},
}};

constexpr std::array<std::pair<int, QPrinter::DuplexMode>, 3> kDuplexModes = {{
    {1, QPrinter::DuplexNone},
    {2, QPrinter::DuplexLongSide},
    {3, QPrinter::DuplexShortSide},
}};

constexpr int kLowestQualityCode = -4;

} // namespace

std::optional<QPageLayout::Orientation> orientationOf(int code) {
    return valueOf(kOrientations, code);
}

int orientationCode(QPageLayout::Orientation orientation) {
    return codeOf(kOrientations, orientation);
}

std::optional<QPageSize::PageSizeId> paperSizeOf(int code) {
    if (code <= 0)
        return std::nullopt;
    const QPageSize::PageSizeId id = QPageSize::id(code);
    // Qt answers Custom for every number it does not know.
    if (id == QPageSize::Custom)
        return std::nullopt;
    return id;
}

int paperSizeCode(QPageSize::PageSizeId id) {
    return id == QPageSize::Custom ? 0 : QPageSize::windowsId(id);
}

std::optional<QPrinter::PaperSource> paperBinOf(int code) {
    return valueOf(kPaperBins, code);
}

int paperBinCode(QPrinter::PaperSource source) {
    return codeOf(kPaperBins, source);
}

std::optional<QPrinter::ColorMode> colorModeOf(int code) {
    return valueOf(kColorModes, code);
}

int colorModeCode(QPrinter::ColorMode mode) {
    return codeOf(kColorModes, mode);
}

std::optional<QPrinter::DuplexMode> duplexOf(int code) {
    return valueOf(kDuplexModes, code);
}

int duplexCode(QPrinter::DuplexMode mode) {
    // Qt's automatic choice prints long edge wherever the printer can.
    if (mode == QPrinter::DuplexAuto)
        mode = QPrinter::DuplexLongSide;
    return codeOf(kDuplexModes, mode);
}

std::optional<PrintQuality> printQualityOf(int code) {
    if (code > 0)
        return PrintQuality{code};
    if (code >= kLowestQualityCode && code < 0)
        return PrintQuality{};
    return std::nullopt;
}

} // namespace printercodes

} // namespace Typeloom
