// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of one keystroke in the search box, over font lists of 10,000 and 50,000
// names, for a run of 1 and of 1,000 matching names; and of refreshing the jump
// labels after a fill. The search must cost one prefix lookup plus the run, so
// the figures should follow the run and barely move with the list.
#include "benchsupport.h"
#include "core/quickmatch.h"
#include "fonts/categorycontroller.h"
#include "fonts/quickmatchcontroller.h"
#include "support/testapp.h"
#include "syntheticfonts.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace Typeloom;

namespace {

// Names no synthetic family begins with: "Solo" heads a run of one, "Runner" a
// run of 1,000.
constexpr auto kSingleText = QLatin1StringView("solo");
constexpr auto kRunText = QLatin1StringView("runner");

QStringList fontNames(int count, int run) {
    QStringList names;
    names.reserve(count);
    names.append(QStringLiteral("Solo Face"));
    for (int i = 0; i < run; ++i)
        names.append(QStringLiteral("Runner %1").arg(i, 4, 10, QLatin1Char('0')));
    for (const FontFamilyRecord &family : syntheticFamilies(count, 7)) {
        if (names.size() == count)
            break;
        if (!family.faceName.startsWith(kSingleText, Qt::CaseInsensitive) &&
            !family.faceName.startsWith(kRunText, Qt::CaseInsensitive))
            names.append(family.faceName);
    }
    return names;
}

// The shown program with the font list filled, the quick match wired to the
// search box as in the program. The preview of the first match is part of the
// keystroke; the family check is measured on its own elsewhere, so here the
// fake one lets every family be applied.
struct Window {
    TestApp app;
    frmTypeloom &form = app.form();

    explicit Window(int count) {
        form.fntLst->addItems(fontNames(count, 1000));
        form.chkQ->setValue(true);
        form.show();
        QCoreApplication::processEvents();
    }
};

QString searchText(int run) {
    return QString(run == 1 ? kSingleText : kRunText);
}

void setCounters(benchmark::State &state) {
    state.counters["names"] = double(state.range(0));
    state.counters["run"] = double(state.range(1));
}

// The search alone: the prefix lookup in the sorted list and the walk of the run.
void BM_QuickMatchRange(benchmark::State &state) {
    ListBox list(QStringLiteral("fntLst"), ListBox::Sorting::Sorted);
    list.addItems(fontNames(int(state.range(0)), 1000));
    const QString text = searchText(int(state.range(1)));
    for (auto _ : state) {
        const int start = list.findString(text);
        benchmark::DoNotOptimize(quickmatch::runLength(list.items(), start, text));
    }
    setCounters(state);
}

// One keystroke as the user sees it: the search, the refill of the quick-match
// list, the preview of the first match and the repaint.
void BM_QuickMatchKeystroke(benchmark::State &state) {
    Window window(int(state.range(0)));
    QuickMatchController &quickMatch = window.app.app().quickMatch();
    const QString text = searchText(int(state.range(1)));
    for (auto _ : state) {
        quickMatch.QuickMatch(text);
        QCoreApplication::processEvents();
    }
    if (window.form.lstQM->listCount() != state.range(1))
        state.SkipWithError("the run has the wrong length");
    setCounters(state);
}

void BM_UpdateJumpLabels(benchmark::State &state) {
    Window window(int(state.range(0)));
    CategoryController &categories = window.app.app().categories();
    for (auto _ : state)
        categories.UpdateJumpLabels();
    state.counters["names"] = double(state.range(0));
}

void runArgs(benchmark::internal::Benchmark *bench) {
    for (const int names : {10000, 50000})
        for (const int run : {1, 1000})
            bench->Args({names, run});
}

BENCHMARK(BM_QuickMatchRange)->Apply(runArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuickMatchKeystroke)->Apply(runArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateJumpLabels)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    return runWidgetBenchmarks(argc, argv);
}
