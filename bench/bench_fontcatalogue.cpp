// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of listing the installed families and of the check made before a preview,
// on the fonts of whatever fontconfig configuration the environment selects (the
// machine's own, or FONTCONFIG_FILE), plus the synthetic catalogue others fill
// lists from.
#include "benchsupport.h"
#include "fontbackend/fontconfigcatalogue.h"
#include "fontbackend/fontconfiglibrary.h"
#include "fontbackend/fontconfigloadcheck.h"
#include "fontbackend/qtfontset.h"
#include "syntheticfonts.h"

using namespace Typeloom;

namespace {

// Built afresh each time: a category choice reuses the records until fontconfig
// reloads its set.
void BM_FontconfigFamilies(benchmark::State &state) {
    FontconfigLibrary library;
    qsizetype families = 0;
    for (auto _ : state) {
        const FontconfigCatalogue catalogue(library);
        const QList<FontFamilyRecord> records = catalogue.families();
        families = records.size();
        benchmark::DoNotOptimize(records.constData());
    }
    state.counters["families"] = double(families);
}
BENCHMARK(BM_FontconfigFamilies)->Unit(benchmark::kMillisecond);

// The check opens one font file; it is measured on the first TrueType family the
// catalogue reports.
void BM_LoadCheck(benchmark::State &state) {
    FontconfigLibrary library;
    QtFontSet qtFonts(library);
    QString family;
    for (const FontFamilyRecord &record : FontconfigCatalogue(library).families()) {
        if (record.fontType & FontType::kTrueType) {
            family = record.faceName;
            break;
        }
    }
    if (family.isEmpty()) {
        state.SkipWithError("no TrueType family installed");
        return;
    }
    FontconfigLoadCheck check(library, qtFonts);
    for (auto _ : state)
        benchmark::DoNotOptimize(check.loadForPreview(family));
    state.SetLabel(family.toStdString());
}
BENCHMARK(BM_LoadCheck)->Unit(benchmark::kMillisecond);

void BM_SyntheticFamilies(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(syntheticFamilies(int(state.range(0))).constData());
}
BENCHMARK(BM_SyntheticFamilies)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

// Qt's font database needs a GUI application; no window is shown.
int main(int argc, char **argv) {
    return runWidgetBenchmarks(argc, argv);
}
