// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <optional>

namespace Typeloom {

// The printer's device settings travel as the classic 16-bit device-mode
// numbers, so a remembered value means the same setting on every machine.
// Each function maps one code onto Qt, or gives nothing for a code that has no
// meaning; whether the printer offers the setting is its own business.
namespace printercodes {

// The orientations.
inline constexpr int kPortraitCode = 1;
inline constexpr int kLandscapeCode = 2;
std::optional<QPageLayout::Orientation> orientationOf(int code);
int orientationCode(QPageLayout::Orientation orientation);

// The Windows paper numbers Qt knows: 1 Letter, 5 Legal, 9 A4 ...
std::optional<QPageSize::PageSizeId> paperSizeOf(int code);
// 0 for a size without a Windows number (a custom size).
int paperSizeCode(QPageSize::PageSizeId id);

// 1 upper or only, 2 lower, 3 middle, 4 manual, 5 envelope, 7 automatic.
std::optional<QPrinter::PaperSource> paperBinOf(int code);
int paperBinCode(QPrinter::PaperSource source);

// 1 monochrome, 2 colour.
std::optional<QPrinter::ColorMode> colorModeOf(int code);
int colorModeCode(QPrinter::ColorMode mode);

// 1 one-sided, 2 long edge, 3 short edge.
std::optional<QPrinter::DuplexMode> duplexOf(int code);
int duplexCode(QPrinter::DuplexMode mode);

// A positive quality is dots per inch; -1 draft, -2 low, -3 medium and -4
// high keep the printer's own resolution.
struct PrintQuality {
    std::optional<int> dotsPerInch; // none: the printer's own resolution
};
std::optional<PrintQuality> printQualityOf(int code);

} // namespace printercodes

} // namespace Typeloom
