// quessel's printed figure by replay, from the fit to the PDF file: the replay of N revolutions
// at the program's step counts (136 ticks a mark, 12 marks a revolution, 85 substeps a tick)
// drawn on the dialog's sheet and sent to a 600 dpi PDF, with every tick of the path drawn.
// Beside it the simulation alone over the same ticks, and the data file of the same run.
// Reported: seconds and PDF megabytes per revolution printed.

#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/ui/print_dialog_sheet.h"
#include "common/ui/printer_sheet.h"
#include "threebody/draw/printed_figure.h"
#include "threebody/draw/tests/printed_figure_test_support.h"
#include "threebody/model/three_body_sim.h"
#include "threebody/model/trajectory_file.h"
#include "threebody/quessel/model/quessel_sim.h"
#include "threebody/quessel/model/quessel_trajectory_texts.h"

namespace {

using namespace threebody;

constexpr double kTwipsPerPixel = 1440.0 / 600;

// A planet 0.2 from the heavy star, which keeps it for good, at the program's step counts, in
// the centre-of-mass view.
ThreeBodyState ReplayState(std::int64_t revolutions) {
    QuesselSim sim;
    ThreeBodyState& s = sim.state();
    sim.SetStartOptions();
    sim.SetDefaultInputs();
    s.OriginLightFlag = kFalse;
    s.OriginCentreFlag = kFalse;
    s.OriginHeavyFlag = kTrue;
    s.InputDistance = 0.2;
    sim.InitialStateFromInputs();
    sim.ApplyParameters();
    s.TicksPerMark = 136;
    s.MarksPerPeriod = 12;
    s.SubstepsPerTick = 85;
    ResetSimulationState(s);
    if (!InputsAreUsable(s)) std::abort();
    threebody::testing::SelectSingleView(s, view::Cen);
    s.Print.PrintTargetTime = {static_cast<std::int32_t>(revolutions), 0, revolutions * 136 * 12};
    return s;
}

class NoProgress final : public tessmoor::ReplayProgress {
public:
    void advanceProgress() override {}
};

void SetUpPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

void BM_ReplayPrintToPdf(benchmark::State& st) {
    const std::int64_t revolutions = st.range(0);
    const ThreeBodyState start = ReplayState(revolutions);
    // The dialog's figure box of 12 x 10 cm at 600 dpi.
    const tessmoor::PrintFigureBox box = threebody::testing::FigureBox(300, 1079, 2840, 2367);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("figure.pdf"));
    for (auto _ : st) {
        ThreeBodyState s = start;
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdf(printer, pdf);
        tessmoor::PrinterSheet device(printer);
        tessmoor::DeferredSheet sheet(device, kTwipsPerPixel, kTwipsPerPixel);
        PrintedFigure figure(s, box);
        NoProgress progress;
        figure.FitScaleAndOrigin();
        ResetBodiesForReplay(s);
        figure.PrintInitialScene(sheet);
        s.Print.PrintActive = true;
        PageReplay drawing{figure, sheet};
        while (s.Print.PrintActive) ReplayStep(s, drawing, progress);
        figure.MapBodiesToPage();
        figure.PrintFinalScene(sheet);
        sheet.drawOnto(device);
        device.newPage();
        if (!device.endDocument()) st.SkipWithError("the PDF was not written");
    }
    const double megabytes = static_cast<double>(QFileInfo(pdf).size()) / 1e6;
    st.counters["s_per_rev"] = benchmark::Counter(static_cast<double>(revolutions) * static_cast<double>(st.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    st.counters["PDF_MB"] = megabytes;
    st.counters["PDF_MB_per_rev"] = megabytes / static_cast<double>(revolutions);
}
BENCHMARK(BM_ReplayPrintToPdf)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->MinTime(2);

// The integration of the same ticks alone: what the replay costs at the least.
void BM_ReplaySimulationOnly(benchmark::State& st) {
    const std::int64_t revolutions = st.range(0);
    const ThreeBodyState start = ReplayState(revolutions);
    for (auto _ : st) {
        ThreeBodyState s = start;
        for (std::int64_t tick = 0; tick < start.Print.PrintTargetTime.ticks; ++tick) AdvanceLeapfrog(s);
        benchmark::DoNotOptimize(s.TestBodyState);
    }
    st.counters["s_per_rev"] = benchmark::Counter(static_cast<double>(revolutions) * static_cast<double>(st.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReplaySimulationOnly)->Arg(50)->Unit(benchmark::kMillisecond);

// The data file of the same run, one row a tick.
void BM_TrajectoryExport(benchmark::State& st) {
    const std::int64_t revolutions = st.range(0);
    const ThreeBodyState start = ReplayState(revolutions);
    QTemporaryDir folder;
    const std::filesystem::path path(folder.filePath(QStringLiteral("planet.dat")).toStdString());
    for (auto _ : st) {
        ThreeBodyState s = start;
        s.Print.PrintWriteData = true;
        tessmoor::Result<TrajectoryExport> e = TrajectoryExport::Begin(s, path, kQuesselTrajectoryTexts);
        if (!e) {
            st.SkipWithError("the data file could not be created");
            break;
        }
        while (e.value().Going()) e.value().Step();
        if (e.value().Finish(true)) st.SkipWithError("the data file was not written");
    }
    st.counters["s_per_rev"] = benchmark::Counter(static_cast<double>(revolutions) * static_cast<double>(st.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    st.counters["file_MB_per_rev"] =
        static_cast<double>(std::filesystem::file_size(path)) / 1e6 / static_cast<double>(revolutions);
}
BENCHMARK(BM_TrajectoryExport)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
