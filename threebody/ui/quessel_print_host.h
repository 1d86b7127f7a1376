#pragma once
// quessel's side of the print-layout dialog: the replay host that prints the view's figure by
// re-running the simulation (threebody/draw/printed_figure.h) or writes the trajectory to the
// ASCII data file (threebody/model/trajectory_file.h), and the File > Print entry of the main
// windows.
//
// The host owns its print-layout dialog. It reaches the program's windows only through the
// callbacks of QuesselPrintWindows, so it needs nothing of the program object or the view
// windows beyond them.

#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "common/core/print_host.h"
#include "common/ui/print_dialog.h"
#include "threebody/draw/printed_figure.h"
#include "threebody/model/three_body_state.h"
#include "threebody/model/trajectory_file.h"

namespace tessmoor {
class AppContext;
}

namespace threebody {

// What the print entry and the dialog need of the program's windows, by ViewIndex.
struct QuesselPrintWindows {
    // The window's Start/Pause action when its run is going (ToggleRun); nothing when paused.
    std::function<void(int viewIndex)> pauseRun;
    std::function<void(int viewIndex)> hideViewWindow;
    // Shows the window in the normal window state.
    std::function<void(int viewIndex)> showViewWindow;
    // Shows the parameter panel (Form_Settings) in the normal window state.
    std::function<void()> showParameterPanel;
    // Optional: the run has been put back at time zero by the dialog (after a finished or
    // stopped figure or export), for a program that redraws its view then.
    std::function<void()> runWasReset;
    // Optional: whether a printer can be used; by default whether the dialog's printer is valid.
    std::function<bool()> printerAvailable;
};

// The dialog as quessel configures it: the replay flow with every control, quessel's texts.
tessmoor::PrintDialogConfig QuesselPrintDialogConfig();

class QuesselPrintHost final : public tessmoor::ReplayPrintHost {
public:
    QuesselPrintHost(tessmoor::AppContext& ctx, ThreeBodyState& state, QuesselPrintWindows windows,
                     tessmoor::PrintDialogConfig config = QuesselPrintDialogConfig());
    ~QuesselPrintHost() override;
    QuesselPrintHost(const QuesselPrintHost&) = delete;
    QuesselPrintHost& operator=(const QuesselPrintHost&) = delete;

    tessmoor::PrintDialog& dialog() { return *dialog_; }
    PrintedFigure& figure() { return figure_; }

    // The Click of Mnu_Print of a main window: PrintCurrentView in the three single-frame
    // windows, ShowPrintFrameHint in the two-pane ones.
    void PrintMenuClicked(int viewIndex);
    // Pauses the window's run, refuses a run gone back before time zero, asks the user to accept
    // the interval to print, stores it as PrintTargetTime, and shows the dialog. The heavy-star
    // and light-star windows hide themselves meanwhile; the dialog's Close brings them back.
    void PrintCurrentView(int viewIndex);
    void ShowPrintFrameHint();

    // tessmoor::PrintHost.
    tessmoor::PrintHostState& printState() override { return state_.Print; }
    tessmoor::LegendText legendText() const override;
    std::string valuesLine() const override;

    // tessmoor::ReplayPrintHost.
    void exportTrajectoryFile() override;
    void abandonExport() override;
    bool hasSelectedView() const override;
    void fitScaleAndOrigin() override { figure_.FitScaleAndOrigin(); }
    void resetBodiesForReplay() override { figure_.ResetBodiesForReplay(); }
    void printInitialScene(tessmoor::Canvas& page) override { figure_.PrintInitialScene(page); }
    void clearRunCounters() override;
    void replayStep(tessmoor::Canvas& page, tessmoor::ReplayProgress& progress) override {
        figure_.ReplayStep(page, progress);
    }
    void mapBodiesToPage() override { figure_.MapBodiesToPage(); }
    void printFinalScene(tessmoor::Canvas& page) override { figure_.PrintFinalScene(page); }
    tessmoor::RunTime reachedTime() const override;
    void clearSingleFrameViews() override;
    void flagNoViewSelected() override;
    void showParameterPanel() override;
    void showHostWindow() override;
    void resetSimulationState() override;

private:
    bool PrinterAvailable();
    bool AcceptInterval(int viewIndex);
    // One export to the file named `name`; false when the name must be asked again.
    bool ExportTo(const QString& name);

    tessmoor::AppContext& ctx_;
    ThreeBodyState& state_;
    QuesselPrintWindows windows_;
    PrintedFigure figure_;
    std::unique_ptr<tessmoor::PrintDialog> dialog_;
    std::optional<int> hiddenView_;          // the window that hid itself for printing
    std::optional<TrajectoryExport> export_;  // the export running now
    bool exportAbandoned_ = false;
};

}  // namespace threebody
