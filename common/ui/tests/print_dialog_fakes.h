#pragma once
// A replay host and a live host for the print-layout dialog's tests: they record the calls the
// dialog makes and draw a simple figure (a diagonal path across the figure box, one segment per
// tick), and the printer set up to write a PDF file at 600 dpi.

#include "common/core/canvas.h"
#include "common/core/print_host.h"
#include "common/testing/test_app_context.h"
#include "common/ui/print_dialog.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace tessmoor::testing {

inline void setUpPdfPrinter(QPrinter& printer, const QString& path, int dpi = 600) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(dpi);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// A program's print dialog shown through its host's Print menu work (`ShowPrintDialog`), with a
// printer found and chosen as a 600 dpi PDF file at `pdf`; the dialog the host then holds, and the
// dialogs' calls forgotten. `Host` sets its printer probe with setPrinterProbe.
template <class Host>
PrintDialog* ShowPdfPrintDialog(TestAppContext& ctx, Host& host, const QString& pdf) {
    host.setPrinterProbe([] { return true; });
    ctx.scripted().answerPrinter(true, [pdf](QPrinter& p) { setUpPdfPrinter(p, pdf); });
    host.ShowPrintDialog();
    ctx.scripted().clearCalls();
    return host.dialog();
}

// A dialog configuration with the texts a program states: the caption, the header, the
// figure's caption and the hint when no view is selected.
inline PrintDialogConfig configWithTexts(PrintFlow flow = PrintFlow::Replay) {
    PrintDialogConfig config;
    config.flow = flow;
    config.windowCaption = QStringLiteral(" Печать рисунков (program)");
    config.headerText = QStringLiteral("program");
    config.captionText = QStringLiteral("Рис. 1.  Траектория планеты, обращающейся вокруг двойной звезды");
    config.noViewText = QStringLiteral("Чтобы распечатать траектории, выберите одну систему отсчета.");
    return config;
}

class FakeReplayHost : public ReplayPrintHost {
public:
    PrintHostState state;
    std::vector<std::string> calls;
    std::vector<std::int64_t> progressTicks;
    std::vector<CanvasPoint> path;  // page pixels of the drawn path, one point per tick
    bool viewSelected = true;
    RunTime reached;
    std::int64_t tick = 0;
    std::function<void()> duringExport;

    PrintHostState& printState() override { return state; }
    PrintFigureBox& printFigure() override { return state; }
    LegendText legendText() const override {
        return LegendText{"Легенда:   ",
                          {{state.PrintLineWidth, "  - траектория планеты,  "},
                           {state.PrintLineWidth + 1, "  - траектория звезды."}}};
    }
    std::string valuesLine() const override { return "(отношение масс звезд m/M = 0.50)"; }

    bool exportTrajectoryFile() override {
        calls.push_back("export");
        if (duringExport) duringExport();
        return true;
    }
    void abandonExport() override { calls.push_back("abandonExport"); }
    bool hasSelectedView() const override { return viewSelected; }
    void fitScaleAndOrigin() override { calls.push_back("fit"); }
    void resetBodiesForReplay() override { calls.push_back("resetBodies"); }
    void printInitialScene(Canvas& page) override {
        calls.push_back("initialScene");
        path.assign(1, pointAt(0));
        page.setPenWidth(1);
        page.circle(path[0].x, path[0].y, 20);
    }
    void clearRunCounters() override {
        calls.push_back("clearCounters");
        tick = 0;
    }
    void replayStep(Canvas& page, ReplayProgress& progress) override {
        ++tick;
        if (tick >= state.PrintTargetTime.ticks) {
            state.PrintActive = false;
            return;
        }
        const CanvasPoint next = pointAt(tick);
        page.setPenWidth(state.PrintLineWidth);
        page.line(path.back().x, path.back().y, next.x, next.y);
        path.push_back(next);
        if (isProgressTick(tick, state.PrintTargetTime.ticks)) {
            progressTicks.push_back(tick);
            progress.advanceProgress();
        }
    }
    void mapBodiesToPage() override { calls.push_back("map"); }
    void printFinalScene(Canvas& page) override {
        calls.push_back("finalScene");
        page.setPenWidth(1);
        page.circle(path.back().x, path.back().y, 20);
    }
    RunTime reachedTime() const override { return reached; }
    void clearSingleFrameViews() override {
        calls.push_back("clearViews");
        viewSelected = false;
    }
    void flagNoViewSelected() override {
        calls.push_back("flagNoView");
        if (!viewSelected) state.NoViewFlag = true;
    }
    void showParameterPanel() override { calls.push_back("panel"); }
    void showHostWindow() override { calls.push_back("hostWindow"); }
    void resetSimulationState() override { calls.push_back("resetSimulation"); }

    // The path runs from the box's top left corner to its bottom right one over the target.
    CanvasPoint pointAt(std::int64_t t) const {
        const double f = state.PrintTargetTime.ticks > 0
                             ? static_cast<double>(t) / static_cast<double>(state.PrintTargetTime.ticks)
                             : 0.0;
        return {state.PrintFigLeft + f * state.PrintFigWidth, state.PrintFigTop + f * state.PrintFigHeight};
    }
};

class FakeLiveHost : public LivePrintHost {
public:
    PrintHostState state;
    std::vector<std::string> calls;
    bool dataFileOpens = true;
    bool fileOpen = false;

    PrintHostState& printState() override { return state; }
    PrintFigureBox& printFigure() override { return state; }
    LegendText legendText() const override { return LegendText{"Легенда:   ", {{state.PrintLineWidth, " - a"}}}; }
    std::string valuesLine() const override { return "(values)"; }
    void ringStart() override { calls.push_back("ringStart"); }
    bool openDataFile() override {
        calls.push_back("openDataFile");
        fileOpen = dataFileOpens;
        return dataFileOpens;
    }
    void closeDataFile() override {
        calls.push_back("closeDataFile");
        fileOpen = false;
    }
    bool dataFileOpen() const override { return fileOpen; }
};

}  // namespace tessmoor::testing
