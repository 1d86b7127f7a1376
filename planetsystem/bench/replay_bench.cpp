// Printing by replay against the simulation alone: 50 years of the default system (three
// planets, 300 ticks a mark, 6 marks a year, 50 substeps a tick), run as the heliocentric window
// runs it, and re-run by the print dialog's Start onto a 600 dpi PDF page sent with Eject.

#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <stdexcept>

#include "common/core/recording_canvas.h"
#include "common/ui/app_context.h"
#include "common/ui/dialogs.h"
#include "common/ui/print_dialog.h"
#include "common/benchmain/bench_context.h"
#include "planetsystem/model/colours.h"
#include "planetsystem/model/print_replay.h"
#include "planetsystem/model/simulation.h"
#include "planetsystem/model/tests/window_run.h"
#include "planetsystem/model/tick.h"
#include "planetsystem/ui/morvane_print_host.h"
#include "planetsystem/ui/window_traits.h"

namespace {

using namespace planetsystem;

// The simulated span both the run and the replays cover.
constexpr int kYears = 50;

using tessmoor::BenchContext;

// A host with the default system and no windows: its view-window calls do nothing, so the
// simulation and the print host run without any window.
class BenchHost final : public MorvaneHost {
public:
    BenchHost() {
        // The setup steps run in the constructor, so every BenchHost starts from the same state;
        // BM_Simulation50Years builds a new one for each iteration.
        SetStartOptions(s, 15360, 11520, false);
        LoadDefaultSystem(s);
        ResetSimulation(s);
        ComputeTimeStep(s);
        s.ViewNormScale = {0.25f, 0.5f, 0.52f};
    }
    PlanetarySim& sim() override { return s; }
    tessmoor::AppContext& context() override { return ctx; }
    tessmoor::UniformRandom& random() override { return rng; }
    void ShowViewWindow() override {}
    void HideViewWindows() override {}
    void PauseShownView() override {}
    void ApplySkyColours() override {}
    void QuitProgram() override {}
    // Throws instead of returning a panel the host does not have.
    PanelSeam& panel() override { throw std::logic_error("BenchHost: no view window asks for the panel"); }

    BenchContext ctx;
    PlanetarySim s;
    tessmoor::UniformRandom rng;
};

// Ticks are years × ticks per mark × marks per year, multiplied in 64 bits: 50 × 300 × 6 = 90000
// for the default system. The heliocentric frame's merge rule is used, as that window uses it.
void RunYears(PlanetarySim& s, int years) {
    testing::RunTicksAsTheWindow(s, std::int64_t{years} * s.TicksPerMark * s.MarksPerYear,
                                 TraitsOfFrameMode(frame::Helio)->merge);
}

// Times setup and run together, since the host is built inside the loop; DoNotOptimize keeps the
// body state from being discarded.
void BM_Simulation50Years(benchmark::State& state) {
    for (auto _ : state) {
        BenchHost host;
        RunYears(host.s, kYears);
        benchmark::DoNotOptimize(host.s.BodyState);
    }
}
BENCHMARK(BM_Simulation50Years)->Unit(benchmark::kMillisecond);

// The 50 years are run once, before timing. Each iteration then presses Start and Eject, so it
// times a whole replay onto the page and the page sent to the PDF.
void BM_ReplayPrinted50YearsToPdf(benchmark::State& state) {
    BenchHost host;
    const QString pdf = host.ctx.programFolder() + QStringLiteral("/replay.pdf");
    MorvanePrintHost::Hooks hooks;
    hooks.showPanel = [] {};
    hooks.mergeRule = [](std::int16_t f) { return TraitsOfFrameMode(f)->merge; };
    hooks.printerAvailable = [] { return true; };
    MorvanePrintHost print(host, std::move(hooks));
    RunYears(host.s, kYears);
    host.ctx.answers.pdf = pdf;
    print.PrintMenuClicked(frame::Helio);
    auto* start = print.dialog()->findChild<QPushButton*>(QStringLiteral("Command_Print"));
    auto* eject = print.dialog()->findChild<QPushButton*>(QStringLiteral("Command_Eject"));
    for (auto _ : state) {
        start->click();
        eject->click();
    }
    // The PDF's size after the last iteration, reported beside the time.
    state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(pdf).size());
}
BENCHMARK(BM_ReplayPrinted50YearsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The replay onto a canvas that only records, without the dialog and the PDF: what the
// replay itself adds to the simulation.
struct NoBar : tessmoor::ReplayProgress {
    // Ignores every progress step, so no progress bar adds to the timing.
    void advanceProgress() override {}
};

// PauseTiming leaves out the host, the 50-year run and the replay setup; only the replay from
// restoring the start set through the last Step is timed.
void BM_ReplayFigureOnly50Years(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        BenchHost host;
        RunYears(host.s, kYears);
        PrintReplay run(host.s);
        ReplayFigure figure(host.s);
        run.Accept(TraitsOfFrameMode(frame::Helio)->merge);
        figure.Accept(frame::Helio);
        // The target is the year, mark and tick the run reached, so the replay covers the same 50
        // years.
        run.SetTarget({host.s.YearCounter, host.s.MarkCounter, host.s.TickCounter});
        tessmoor::RecordingCanvas page(5000, 7000, 2.4);
        state.ResumeTiming();
        run.RestoreStartSet();
        figure.FitScaleAndOrigin({590, 1500, 2835, 2362});
        run.ResetBodies();
        figure.StartAtTimeZero();
        run.ClearRunCounters();
        NoBar bar;
        // Repeats until Step returns false, each step drawing onto the recording page; the number
        // of recorded operations goes to DoNotOptimize.
        while (run.Step(figure.Drawing(page, 2), bar)) {
        }
        benchmark::DoNotOptimize(page.ops().size());
    }
}
BENCHMARK(BM_ReplayFigureOnly50Years)->Unit(benchmark::kMillisecond);

}  // namespace
