// A run of twenty launches one after another, from the first start to the last landing: the
// model's steps alone, the window's run alone, and the same run printed (Start of the print
// dialog, the figure drawn on the page as the launches fly, Finish, and the sheet sent to a
// 600 dpi PDF file), the dialog loaded beforehand. The counter pdf_bytes gives the file's size.

#include "ballistics/bench/picture/varnok_bench_program.h"
#include "ballistics/model/launch_elements.h"
#include "ballistics/model/launch_run.h"
#include "ballistics/ui/varnok_print.h"
#include "common/ui/print_dialog.h"

#include <QFileInfo>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Twenty launches from the surface at 45 degrees with the default drag, speeds 0.3 to 0.965: each
// climbs and falls back within the atmosphere's reach.
std::vector<ballistics::LaunchRecord> twentyLandingLaunches() {
    std::vector<ballistics::LaunchRecord> launches;
    for (int i = 0; i < 20; ++i) {
        ballistics::EnteredLaunchRecord e = ballistics::EnteredLaunchOf(0, 0, 0.3 + 0.035 * i, 45, 1);
        ballistics::ComputeEnteredElements(e);
        launches.push_back(ballistics::LaunchFromEntered(e));
    }
    return launches;
}

struct PrintBenchSetup : ballistics::VarnokBenchProgram {
    PrintBenchSetup() : VarnokBenchProgram(twentyLandingLaunches(), false) {
        window().printing().setPrinterProbe([] { return true; });
    }
    // Every launch of the list flown to its end; the ticks run.
    std::int64_t flyTheList() {
        ballistics::BallisticWindow& w = program.window();
        std::int64_t ticks = 0;
        for (int launch = 0; launch < 20; ++launch) {
            w.Go();
            while (w.running()) {
                w.Tick();
                ++ticks;
            }
        }
        return ticks;
    }
};

void BM_TwentyLaunchesModelOnly(benchmark::State& bench) {
    PrintBenchSetup s;
    ballistics::BallisticModel model = s.program.shared();
    ballistics::NullLaunchSink nothing;
    for (auto _ : bench) {
        model.shared.CurrentLaunch = 1;
        for (int launch = 0; launch < 20; ++launch) {
            ballistics::PrepareSequentialLaunch(model);
            model.run.Running = tessmoor::kTrue;
            while (tessmoor::IsSet(model.run.Running)) ballistics::LaunchTick(model, nothing);
        }
    }
}
BENCHMARK(BM_TwentyLaunchesModelOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TwentyLaunchesRun(benchmark::State& bench) {
    PrintBenchSetup s;
    std::int64_t ticks = 0;
    for (auto _ : bench) {
        s.program.window().Restart();
        ticks = s.flyTheList();
    }
    bench.counters["ticks"] = static_cast<double>(ticks);
}
BENCHMARK(BM_TwentyLaunchesRun)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TwentyLaunchesPrintedToPdf(benchmark::State& bench) {
    PrintBenchSetup s;
    ballistics::BallisticWindow& w = s.program.window();
    // The dialog's first load (the printer chosen and measured) comes once, before any figure.
    w.ShowPrintDialog();
    double bytes = 0;
    for (auto _ : bench) {
        w.ShowPrintDialog();
        tessmoor::PrintDialog* dialog = w.printing().dialog();
        dialog->findChild<QPushButton*>(QStringLiteral("Command_Print"))->click();
        s.flyTheList();
        w.ShowPrintDialog();
        dialog->findChild<QPushButton*>(QStringLiteral("Command_Eject"))->click();
        bench.PauseTiming();
        bytes = static_cast<double>(QFileInfo(s.ctx.answers.pdf).size());
        bench.ResumeTiming();
    }
    bench.counters["pdf_bytes"] = bytes;
}
BENCHMARK(BM_TwentyLaunchesPrintedToPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
