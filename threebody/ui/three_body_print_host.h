#pragma once
// The replay print host of the programs on the three-body model: it prints the figure of a
// single-frame view by re-running the simulation on the page (threebody/draw/printed_figure.h)
// or writes the trajectory to the ASCII data file (threebody/model/trajectory_file.h), and it
// holds the File > Print entry of the main windows.
//
// What the programs share is here; each program's host (quessel_print_host.h,
// lindaro_print_host.h) gives its texts, its dialog settings and its figure, and asks the user
// about the interval to print in its own words.
//
// The host owns its print-layout dialog. It reaches the program's windows only through the
// callbacks of ThreeBodyPrintWindows, so it needs nothing of the program object or the view
// windows beyond them.

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/core/print_host.h"
#include "common/ui/print_dialog.h"
#include "common/ui/print_entry.h"
#include "threebody/draw/printed_figure.h"
#include "threebody/model/three_body_state.h"
#include "threebody/model/trajectory_file.h"

namespace tessmoor {
class AppContext;
}

namespace threebody {

using tessmoor::kPrintTitle;
using tessmoor::MessageText;

// The hint of the print entry when no single-frame view is shown, and of the dialog's Start when
// none is selected.
QString PrintFrameHintText();

// What the print entry and the dialog need of the program's windows, by ViewIndex.
struct ThreeBodyPrintWindows {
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

// The texts in which the programs' print hosts differ.
struct ThreeBodyPrintTexts {
    // The refusal of a run gone back before time zero, by the ViewIndex of the single-frame
    // window asked (Form_Helio, Form_Planet, Form_Cen).
    std::array<MessageText, 3> reversedTime;
    // The legend: its lead, the text after the test body's trace sample, and the text after the
    // massive bodies' sample by the frame printed (PaneFrame: centre of mass, heavy, light).
    std::string legendLead = "Легенда:   ";
    std::string legendTestBody;
    std::array<std::string, 3> legendBodies;
    // The values line: the labels before the mass ratio ("0.00#"), the light body's speed
    // ("0.0##"), the test body's distance ("0.00#") and its speed ("0.00#"); ")" closes it.
    std::array<std::string, 4> valuesLabels;
    // The data file's texts; a host made without them throws.
    const TrajectoryTexts* dataFile = nullptr;
};

// The replay print's dialog as a program states it: the dialog's window caption, the page's
// header and the figure's caption.
tessmoor::PrintDialogConfig ThreeBodyPrintDialogConfig(QString windowCaption, QString header, QString figureCaption);

// Makes a program's printed figure on the host's figure box, which the host keeps beside the
// figure for as long as the figure lives.
using PrintedFigureMaker = std::function<std::unique_ptr<PrintedFigure>(const tessmoor::PrintFigureBox& box)>;

class ThreeBodyPrintHost : public tessmoor::ReplayPrintHost, private tessmoor::PrintEntryHost {
public:
    ~ThreeBodyPrintHost() override;
    ThreeBodyPrintHost(const ThreeBodyPrintHost&) = delete;
    ThreeBodyPrintHost& operator=(const ThreeBodyPrintHost&) = delete;

    tessmoor::PrintDialog& dialog() { return *dialog_; }
    PrintedFigure& figure() { return *figure_; }

    // The Click of Mnu_Print of a main window: PrintCurrentView in the three single-frame
    // windows, ShowPrintFrameHint in the two-pane ones.
    void PrintMenuClicked(int viewIndex);
    // Pauses the window's run, refuses a run gone back before time zero, asks the user to accept
    // the interval to print, stores it as PrintTargetTime, and shows the dialog. The heavy-body
    // and light-body windows hide themselves meanwhile; the dialog's Close brings them back.
    // Nothing happens while the dialog is replaying or exporting.
    void PrintCurrentView(int viewIndex);
    void ShowPrintFrameHint();

    // tessmoor::PrintHost.
    tessmoor::PrintRunState& printState() override { return state_.Print; }
    tessmoor::PrintFigureBox& printFigure() override { return figureBox_; }
    tessmoor::LegendText legendText() const override;
    std::string valuesLine() const override;

    // tessmoor::ReplayPrintHost.
    bool exportTrajectoryFile() override;
    void abandonExport() override;
    bool hasSelectedView() const override;
    void fitScaleAndOrigin() override { figure_->FitScaleAndOrigin(); }
    void resetBodiesForReplay() override { ResetBodiesForReplay(state_); }
    void printInitialScene(tessmoor::Canvas& page) override { figure_->PrintInitialScene(page); }
    void clearRunCounters() override;
    void replayStep(tessmoor::Canvas& page, tessmoor::ReplayProgress& progress) override {
        PageReplay drawing{*figure_, page};
        ReplayStep(state_, drawing, progress);
    }
    void mapBodiesToPage() override { figure_->MapBodiesToPage(); }
    void printFinalScene(tessmoor::Canvas& page) override { figure_->PrintFinalScene(page); }
    tessmoor::RunTime reachedTime() const override;
    void clearSingleFrameViews() override;
    void flagNoViewSelected() override;
    void showParameterPanel() override;
    void showHostWindow() override;
    void resetSimulationState() override;

protected:
    ThreeBodyPrintHost(tessmoor::AppContext& ctx, ThreeBodyState& state, ThreeBodyPrintWindows windows,
                       tessmoor::PrintDialogConfig config, ThreeBodyPrintTexts texts,
                       const PrintedFigureMaker& makeFigure);

    // The question that asks the user to accept the run up to now as the interval to print,
    // counted as the program counts its run; on Yes PrintTargetTime := (PeriodCount, MarkCount,
    // TickCount) when the question names whole periods, else (0, MarkCount, TickCount).
    struct AskedQuestion {
        QString text;
        bool inPeriods = false;
    };
    virtual AskedQuestion AskedInterval(int viewIndex) const = 0;
    // The question once the run has gone on for `interval` (the words after "интервала
    // времени"), and the one within the first period, which asks to run first and says how far
    // the run has come (`runSoFar`).
    static QString PeriodsQuestion(const QString& interval);
    static QString FirstPeriodQuestion(const QString& runSoFar);
    // The print entry has just shown the dialog.
    virtual void DialogShown() {}

    tessmoor::AppContext& context() { return ctx_; }
    ThreeBodyState& state() { return state_; }
    const ThreeBodyState& state() const { return state_; }

private:
    // tessmoor::PrintEntryHost, by ViewIndex.
    bool printingBusy() const override { return dialog_->isBusy(); }
    bool printerAvailable() override;
    void pauseRun(int viewIndex) override;
    std::optional<MessageText> reversedTimeRefusal(int viewIndex) const override;
    tessmoor::IntervalQuestion intervalQuestion(int viewIndex) const override;
    void storeTarget(int viewIndex, const tessmoor::RunTime& target) override;
    void hideForPrinting(int viewIndex) override;
    bool showPrintDialog(int viewIndex) override;

    // One export to the file named `name`; false when the name must be asked again.
    bool ExportTo(const QString& name);

    tessmoor::AppContext& ctx_;
    ThreeBodyState& state_;
    ThreeBodyPrintWindows windows_;
    ThreeBodyPrintTexts texts_;
    // The figure's place and pen on the page, which the dialog lays out and the figure draws in:
    // printer pixels, so kept here rather than in the model's record.
    tessmoor::PrintFigureBox figureBox_;
    std::unique_ptr<PrintedFigure> figure_;
    std::unique_ptr<tessmoor::PrintDialog> dialog_;
    std::optional<int> hiddenView_;          // the window that hid itself for printing
    std::optional<TrajectoryExport> export_;  // the export running now
    bool exportAbandoned_ = false;
};

}  // namespace threebody
