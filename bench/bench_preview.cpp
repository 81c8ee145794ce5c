// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of a preview as the user meets it, from the selection in the font list
// to the painted sample and text box: for a family of Noto Sans CJK (one face
// of a 19.5 MB collection of ten) and for a Latin family, the first time the
// family is shown and when it is shown again. Run on the machine's own fonts
// (or FONTCONFIG_FILE's), with Qt given only the window's faces at start, as
// the program does. Goals: a CJK family shown again costs no more than a Latin
// one, and one shown the first time under 50 ms. The first preview of a
// family happens once per run, so it is measured once; the peak memory after
// it is given as peak_rss_kb.
#include "app/systemfonts.h"
#include "benchsupport.h"
#include "fontbackend/fontconfigcatalogue.h"
#include "support/testapp.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace Typeloom;

namespace {

// Built before QApplication, as the program builds its own.
SystemFonts *programFonts = nullptr;

// Shown first, and between the previews measured: one of the window's own
// faces, so that it adds nothing to them.
constexpr auto NeutralFamily = QLatin1StringView("DejaVu Sans");
// Latin, in the program's own packages, and not one of the window's faces.
constexpr auto LatinFamily = QLatin1StringView("DejaVu Serif");

QString cjkFamily() {
    const QList<FontFamilyRecord> families =
        FontconfigCatalogue(programFonts->library()).families();
    for (const FontFamilyRecord &family : families) {
        if (family.faceName.startsWith(QLatin1StringView("Noto Sans CJK")))
            return family.faceName;
    }
    return {};
}

qint64 statusKilobytes(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 3 && fields[0] == field)
            return fields[1].toLongLong();
    }
    return -1;
}

// The shown program, its font check over the real fonts.
class Window {
public:
    Window() {
        form().fntLst->addItems({QString(NeutralFamily), QString(LatinFamily), cjkFamily()});
        form().show();
        QCoreApplication::processEvents();
        preview(QString(NeutralFamily));
    }

    frmTypeloom &form() { return m_app.form(); }
    QString cjk() const { return m_cjk; }

    // A click on the name, then the window paints the preview.
    void preview(const QString &family) {
        form().fntLst->setListIndex(form().fntLst->findStringExact(family));
        form().lblS->repaint();
        form().txtT->repaint();
    }
    // The Font Error, if a preview gave one.
    QString error() {
        const QList<FakeMessageBox::Shown> &shown = m_app.messageBox().shown();
        return shown.isEmpty() ? QString() : shown.last().text;
    }

private:
    TestApp m_app{{.real = TestApp::realFonts(*programFonts)}};
    QString m_cjk = cjkFamily();
};

// Shown once the application exists, for the whole run.
Window *shownWindow = nullptr;

Window &window() {
    return *shownWindow;
}

QString familyFor(const benchmark::State &state) {
    return state.range(0) == 0 ? window().cjk() : QString(LatinFamily);
}

bool checkFamily(benchmark::State &state, const QString &family) {
    if (family.isEmpty()) {
        state.SkipWithError("no Noto Sans CJK family installed (fonts-noto-cjk)");
        return false;
    }
    state.SetLabel(family.toStdString());
    return true;
}

void reportError(benchmark::State &state) {
    if (!window().error().isEmpty())
        state.SkipWithError(window().error().toStdString().c_str());
}

void BM_FirstPreview(benchmark::State &state) {
    const QString family = familyFor(state);
    if (!checkFamily(state, family))
        return;
    const qint64 before = statusKilobytes("VmRSS:");
    for (auto _ : state)
        window().preview(family);
    state.counters["rss_growth_kb"] = double(statusKilobytes("VmRSS:") - before);
    state.counters["peak_rss_kb"] = double(statusKilobytes("VmHWM:"));
    reportError(state);
}
BENCHMARK(BM_FirstPreview)
    ->ArgName("latin")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Another family is shown between two previews, as when the user walks the
// list; only the preview of the family measured is timed.
void BM_RepeatedPreview(benchmark::State &state) {
    const QString family = familyFor(state);
    if (!checkFamily(state, family))
        return;
    window().preview(family);
    for (auto _ : state) {
        state.PauseTiming();
        window().preview(QString(NeutralFamily));
        state.ResumeTiming();
        window().preview(family);
    }
    state.counters["peak_rss_kb"] = double(statusKilobytes("VmHWM:"));
    reportError(state);
}
BENCHMARK(BM_RepeatedPreview)->ArgName("latin")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    SystemFonts fonts;
    fonts.installWindowFaces();
    programFonts = &fonts;
    return runWidgetBenchmarks(argc, argv, [] {
        auto shown = std::make_shared<Window>();
        shownWindow = shown.get();
        return std::shared_ptr<void>(shown);
    });
}
