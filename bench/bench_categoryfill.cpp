// Time to fill the sorted font list from a catalogue of N families, as choosing
// a category does.
#include "controls/ListBox.h"
#include "fonts/modsprFnts.h"

#include <QApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

class SyntheticCatalogue : public FontCatalogue {
public:
    explicit SyntheticCatalogue(int count) {
        QRandomGenerator random(42);
        m_families.reserve(count);
        for (int i = 0; i < count; ++i) {
            QString name;
            const int length = 6 + static_cast<int>(random.bounded(14));
            for (int c = 0; c < length; ++c) {
                const char base = random.bounded(4) == 0 ? 'A' : 'a';
                name += QChar(base + static_cast<char>(random.bounded(26)));
            }
            m_families.append({name, FontType::TrueType, false});
        }
    }
    QList<FontFamilyRecord> families() const override { return m_families; }

private:
    QList<FontFamilyRecord> m_families;
};

void BM_SelectTrueTypeCategory(benchmark::State &state) {
    const SyntheticCatalogue catalogue(static_cast<int>(state.range(0)));
    ListBox list(QStringLiteral("fntLst"), ListBox::Sorting::Sorted);
    list.resize(200, 270);
    list.show();
    modsprFnts::FontCategory = 0;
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
