// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Working in the shown window over the installed fonts of whatever fontconfig
// configuration the environment names (bench/startup/make-font-set.py makes
// sets of 1,600 to 50,000 families): choosing a category, one key of the quick
// match, opening the character map, and the check of fontconfig's folders
// each choice makes. Each figure
// runs to the repainted window. Set up as the program is: Qt is given only the
// window's faces before QApplication exists.
#include "app/systemfonts.h"
#include "app/typeloomapp.h"
#include "benchsupport.h"
#include "window/frmtypeloom.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Typeloom;

namespace {

SystemFonts *fonts = nullptr;

// The program with its real services, shown.
struct Program {
    std::unique_ptr<TypeloomApp> app;

    Program() {
        app = std::make_unique<TypeloomApp>(Services::system(*fonts));
        app->load();
        app->form().show();
        QCoreApplication::processEvents();
    }
    frmTypeloom &form() { return app->form(); }
};

// The quick-match figures type names of the listed fonts; without two of
// them there is nothing to time.
bool hasFontsToType(benchmark::State &state, const QStringList &names) {
    if (names.size() >= 2)
        return true;
    state.SkipWithError("no fonts listed");
    return false;
}

// TrueType and symbol in turn, so each choice changes the list.
void BM_ChooseCategory(benchmark::State &state) {
    Program program;
    int category = 0;
    for (auto _ : state) {
        category = category == 0 ? 2 : 0;
        program.form().optSymF(category)->click();
        QCoreApplication::processEvents();
    }
    state.counters["families"] = double(program.form().fntLst->listCount());
}
BENCHMARK(BM_ChooseCategory)->Unit(benchmark::kMillisecond);

// One key typed into the search box: the search, the quick-match list, the
// preview of its first name (checked and, the first time, given to Qt) and the
// repaint. Two prefixes in turn, each heading a run of names.
void BM_QuickMatchKey(benchmark::State &state) {
    Program program;
    const QStringList &names = program.form().fntLst->items();
    if (!hasFontsToType(state, names))
        return;
    const QStringList prefixes = {names.first().left(2), names.last().left(2)};
    int turn = 0;
    for (auto _ : state) {
        program.form().txtS->setText(prefixes[turn++ % 2]);
        QCoreApplication::processEvents();
    }
    state.counters["matches"] = double(program.form().lstQM->listCount());
}
BENCHMARK(BM_QuickMatchKey)->Unit(benchmark::kMillisecond);

// One key that brings a family never previewed before: each iteration types
// the whole name of another family, taken through the list at a stride, so its
// preview looks the family up, checks it and gives it to Qt.
void BM_QuickMatchNewFamily(benchmark::State &state) {
    Program program;
    const QStringList &names = program.form().fntLst->items();
    if (!hasFontsToType(state, names))
        return;
    const qsizetype stride = 7919;
    qsizetype at = 0;
    for (auto _ : state) {
        at = (at + stride) % names.size();
        program.form().txtS->setText(names.at(at));
        QCoreApplication::processEvents();
    }
    state.counters["families"] = double(names.size());
}
BENCHMARK(BM_QuickMatchNewFamily)->Unit(benchmark::kMillisecond);

// "View Chrs" on the first listed family, previewed: the map filled with its
// 224 characters and shown, to the repainted window. Going back is not timed.
void BM_OpenMap(benchmark::State &state) {
    Program program;
    if (!hasFontsToType(state, program.form().fntLst->items()))
        return;
    program.form().fntLst->setListIndex(0);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        program.form().cmdOKC(frmTypeloom::ViewCharsButton)->click();
        QCoreApplication::processEvents();
        state.PauseTiming();
        program.form().cmdOKC(frmTypeloom::OkButton)->click();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMap)->Unit(benchmark::kMillisecond);

// What each category choice pays before listing when no font changed.
void BM_FoldersUpToDate(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(fonts->library().bringUpToDate());
}
BENCHMARK(BM_FoldersUpToDate)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    useOffscreenUnlessNamed();
    SystemFonts systemFonts;
    systemFonts.installWindowFaces();
    fonts = &systemFonts;
    QApplication application(argc, argv);
    systemFonts.addDesktopFont();
    return runBenchmarks(argc, argv);
}
