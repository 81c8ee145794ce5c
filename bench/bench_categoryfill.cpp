// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Time to fill the sorted font list from a catalogue of N families, as choosing
// a category does.
#include "benchsupport.h"
#include "controls/listbox.h"
#include "core/category.h"
#include "fonts/modsprfnts.h"
#include "syntheticfonts.h"

using namespace Typeloom;

namespace {

// Every family is listed, whatever its kind, so N names reach the list.
class AllTrueTypeCatalogue : public FontCatalogue {
public:
    explicit AllTrueTypeCatalogue(int count)
        : m_families(syntheticFamilies(count)) {
        for (FontFamilyRecord &family : m_families)
            family.fontType = FontType::kTrueType;
    }
    QList<FontFamilyRecord> families() const override { return m_families; }

private:
    QList<FontFamilyRecord> m_families;
};

void BM_SelectTrueTypeCategory(benchmark::State &state) {
    const AllTrueTypeCatalogue catalogue(static_cast<int>(state.range(0)));
    ListBox list(QStringLiteral("fntLst"), ListBox::Sorting::Sorted);
    list.resize(200, 270);
    list.show();
    modsprFnts::FontCategory = TrueTypeFonts;
    for (auto _ : state) {
        modsprFnts::ListFonts(list, catalogue);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(list.listCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SelectTrueTypeCategory)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

int main(int argc, char **argv) {
    return runWidgetBenchmarks(argc, argv);
}
