#pragma once
// morvane's printing: the Print entry of the view windows, and the replay host of its
// print-layout dialog (no legend, no values line, no data file). The dialog re-runs the run of a
// single-frame view window from time zero to the accepted moment on the page.

#include <QString>

#include <functional>
#include <memory>

#include "common/core/print_host.h"
#include "common/ui/print_dialog.h"
#include "common/ui/print_entry.h"
#include "planetsystem/draw/replay_figure.h"
#include "planetsystem/model/print_replay.h"
#include "planetsystem/ui/host.h"

namespace planetsystem {

// The figure's caption, which names the frame (1, 3 or 5) printed.
QString PrintCaptionOf(std::int16_t frameMode);

// morvane's dialog settings, with the caption of the frame printed first.
tessmoor::PrintDialogConfig MorvanePrintDialogConfig(std::int16_t frameMode);

class MorvanePrintHost final : public tessmoor::ReplayPrintHost, private tessmoor::PrintEntryHost {
public:
    struct Hooks {
        // Shows Form_Input (Close of the idle dialog returns the user there).
        std::function<void()> showPanel;
        // The merge rule of the view window of a frame code, so that the replay merges as it did.
        std::function<MergeRule(std::int16_t frameMode)> mergeRule;
        // Whether a printer can be used; by default the dialog's printer.
        std::function<bool()> printerAvailable;
    };

    MorvanePrintHost(MorvaneHost& host, Hooks hooks);
    ~MorvanePrintHost() override;

    // Mnu_Print of the view window of `frameMode`: PrintCurrentView in the three single-frame
    // windows, the hint in the others.
    void PrintMenuClicked(std::int16_t frameMode);
    void PrintCurrentView(std::int16_t frameMode);
    void ShowPrintFrameHint();

    // Null until the first Print loads it.
    tessmoor::PrintDialog* dialog() { return dialog_.get(); }
    PrintReplay& replay() { return replay_; }
    ReplayFigure& figure() { return figure_; }

    // tessmoor::PrintHost.
    tessmoor::PrintHostState& printState() override { return state_; }
    tessmoor::PrintFigureBox& printFigure() override { return state_; }
    tessmoor::LegendText legendText() const override { return {}; }
    std::string valuesLine() const override { return {}; }

    // tessmoor::ReplayPrintHost.
    bool exportTrajectoryFile() override { return false; }
    void abandonExport() override {}
    bool hasSelectedView() const override { return true; }
    void fitScaleAndOrigin() override;
    void resetBodiesForReplay() override;
    void printInitialScene(tessmoor::Canvas& page) override { figure_.PrintScene(page, state_.PrintLineWidth); }
    void clearRunCounters() override { replay_.ClearRunCounters(); }
    void replayStep(tessmoor::Canvas& page, tessmoor::ReplayProgress& progress) override;
    void mapBodiesToPage() override { figure_.MapBodiesToPage(); }
    void printFinalScene(tessmoor::Canvas& page) override { figure_.PrintScene(page, state_.PrintLineWidth); }
    tessmoor::RunTime reachedTime() const override;
    void clearSingleFrameViews() override {}
    void flagNoViewSelected() override { state_.NoViewFlag = true; }
    void showParameterPanel() override;
    void showHostWindow() override { host_.ShowViewWindow(); }
    void resetSimulationState() override;

private:
    // tessmoor::PrintEntryHost, by frame code.
    bool printingBusy() const override { return dialog_ && dialog_->isBusy(); }
    bool printerAvailable() override;
    void pauseRun(int) override { host_.PauseShownView(); }
    std::optional<tessmoor::MessageText> reversedTimeRefusal(int) const override;
    tessmoor::IntervalQuestion intervalQuestion(int frameMode) const override;
    void storeTarget(int frameMode, const tessmoor::RunTime& target) override;
    bool showPrintDialog(int frameMode) override;

    MorvaneHost& host_;
    Hooks hooks_;
    tessmoor::PrintHostState state_;
    PrintReplay replay_;
    ReplayFigure figure_;
    std::unique_ptr<tessmoor::PrintDialog> dialog_;
};

}  // namespace planetsystem
