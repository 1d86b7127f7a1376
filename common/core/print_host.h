#pragma once
// What a printing program (the host) and the print-layout dialog share: the host's print state,
// and the operations the dialog calls on the host. Three kinds of host:
//  - a replay host re-runs its simulation from time zero inside the dialog's Start, drawing every
//    step on the page;
//  - a live host draws each step of its own timer-driven run on the page while PrintActive is set;
//  - a recorded-stretch host arms printing like a live host, records a stretch of its run and
//    replays it onto the page with its own button, then rings the dialog's finish doorbell.
// Which of them a dialog serves is part of its configuration (common/ui/print_dialog.h).
// Page positions are printer pixels; they are kept wide here and clamped only when handed to a
// canvas.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tessmoor {

class Canvas;

// A moment of a run as the host counts it: whole periods (revolutions, years), marks within the
// period, and ticks. Ticks are counted since time zero (the export of a replay host counts them
// within the mark); they are 64-bit so that long runs never wrap.
struct RunTime {
    std::int32_t periods = 0;
    std::int32_t marks = 0;
    std::int64_t ticks = 0;
    friend bool operator==(const RunTime&, const RunTime&) = default;
};

// The run's side of printing, which the dialog and the host's run both read and set. It holds no
// page geometry, so a model record may keep it.
struct PrintRunState {
    bool PrintActive = false;       // a figure is being drawn on the page now
    bool PrintWriteData = false;    // the data-file box: the next Start writes the data file instead of printing
    bool PrintWriteValues = false;  // the data file ends with the parameter-value lines
    bool PrintPageDirty = false;    // the sheet holds a figure not yet sent to the printer
    RunTime PrintTargetTime;        // replay: the moment to re-run to
    bool NoViewFlag = false;        // no single-frame view is selected: Close leads to the panel
    // The data file the running export has open, empty when none. The export sets it when it
    // opens the file and clears it when it closes the file, so a finished file is never taken
    // for a partial one.
    std::string ExportFilePath;
    bool DecimalCommaFlag = false;    // the locale writes a decimal comma
    bool SoundsFlag = false;          // the host's sounds option
    bool PrintInertialFlag = false;   // recorded-stretch host: print the inertial picture
    bool PrintRelativeFlag = false;   // recorded-stretch host: print the picture relative to the station
};

// The figure's place and pen on the page, which the page layout sets and the host's drawing reads.
// Printer pixels: the host keeps it beside its pictures, never in a model record.
struct PrintFigureBox {
    std::int32_t PrintLineWidth = 2;  // printer pen width of the figure
    bool PrintFrameFlag = false;      // draw a rectangle around the figure
    std::int32_t PrintFigWidth = 0;   // the figure box, printer pixels
    std::int32_t PrintFigHeight = 0;
    std::int32_t PrintFigLeft = 0;    // the box is centred on the page
    std::int32_t PrintFigTop = 0;     // the sheet's vertical cursor; the box's top once placed
};

// Both halves in one, for a host whose run keeps no model record of its own.
struct PrintHostState : PrintRunState, PrintFigureBox {};

// One sample line of a legend and the text after it. The sample is 400 twips long.
struct LegendSample {
    std::int32_t penWidth = 1;
    std::string text;
};

// A legend line: a lead text, then samples each followed by its text.
struct LegendText {
    std::string lead;
    std::vector<LegendSample> samples;
};

// The progress bar of a replay. The host's replay step calls advanceProgress() at every tenth of
// the run (see isProgressTick); the dialog moves the bar and lets pending events run once, so
// that End and Close can act.
class ReplayProgress {
public:
    virtual ~ReplayProgress() = default;
    virtual void advanceProgress() = 0;
};

// Ticks between two progress updates: round(0.1 x target), halves to even. Zero for a target of
// 5 ticks or fewer, which shows no progress.
std::int64_t progressInterval(std::int64_t targetTicks);

// The replay step moves the bar after a tick whose count is a whole multiple of the interval.
bool isProgressTick(std::int64_t tickCount, std::int64_t targetTicks);

// What every host gives the dialog.
class PrintHost {
public:
    virtual ~PrintHost() = default;
    virtual PrintRunState& printState() = 0;
    virtual PrintFigureBox& printFigure() = 0;
    // The legend for the figure now to be printed (the selected view, the current line width).
    virtual LegendText legendText() const = 0;
    // The line of parameter values, written with the locale's decimal separator.
    virtual std::string valuesLine() const = 0;
};

// A host that prints by re-running its simulation inside the dialog's Start.
class ReplayPrintHost : public PrintHost {
public:
    // Asks the data-file name and writes the whole file by re-running to PrintTargetTime. True
    // when a file was written; false when the user left the name box or the overwrite question.
    virtual bool exportTrajectoryFile() = 0;
    // A confirmed Close during the export: the export stops, closes the file it has open and
    // deletes it; a file it finished earlier is left alone.
    virtual void abandonExport() = 0;
    // Some single-frame view is selected, so there is a figure to print.
    virtual bool hasSelectedView() const = 0;
    // Printer scale, origin and marker sizes for the figure box in printFigure().
    virtual void fitScaleAndOrigin() = 0;
    // Bodies back to time zero; the saved moment and the time step are kept.
    virtual void resetBodiesForReplay() = 0;
    virtual void printInitialScene(Canvas& page) = 0;
    // The run's counters and hit flags back to zero, so the replay counts from time zero.
    virtual void clearRunCounters() = 0;
    // One timer tick of the replay: advance, draw, move the progress; clears PrintActive at the
    // target time or when the run ends by itself.
    virtual void replayStep(Canvas& page, ReplayProgress& progress) = 0;
    virtual void mapBodiesToPage() = 0;
    virtual void printFinalScene(Canvas& page) = 0;
    // How far the run has come (periods and marks), for the end-early question.
    virtual RunTime reachedTime() const = 0;
    // Clears the single-frame view flags after a finished figure.
    virtual void clearSingleFrameViews() = 0;
    // Sets NoViewFlag when no view is selected.
    virtual void flagNoViewSelected() = 0;
    virtual void showParameterPanel() = 0;
    // The dialog has closed and the parameter panel is not wanted: bring back a visible window
    // (the view window that hid itself for printing), so the user is never left without one.
    virtual void showHostWindow() = 0;
    // The host's run back at time zero.
    virtual void resetSimulationState() = 0;
};

// A host that draws its own run on the page while PrintActive is set. A recorded-stretch host is
// a live host too: its start doorbell opens its recording frame, and it replays the recorded
// stretch onto the page and rings the dialog's finish doorbell itself.
class LivePrintHost : public PrintHost {
public:
    // The start doorbell rung by Start: the host (re)starts its run and draws it on the dialog's
    // page while PrintActive is set.
    virtual void ringStart() = 0;
    // Start with PrintWriteData set: asks the file name, opens the data file and writes its
    // header. False when the user gave up; nothing is then open.
    virtual bool openDataFile() = 0;
    // Finishing the figure or Eject: the data file is closed with its rows.
    virtual void closeDataFile() = 0;
    // A data file Start opened is being written now. The open file, not the data-file box, decides
    // what the finish, Eject and Close end: the box only says what the next Start does.
    virtual bool dataFileOpen() const = 0;
    // Close (its item, its close box, minimising the dialog): the data file is closed too, keeping
    // the rows written so far; a host whose finish does more than close the file says what Close
    // leaves out.
    virtual void abandonDataFile() { closeDataFile(); }
    // The dialog minimised, not yet knowing whether by the teacher or with the window it stands over:
    // the rows the run makes meanwhile are held back from the data file, and written once the file
    // is kept, or dropped when the minimise ends it, so the file ends with the rows of that moment.
    virtual void holdDataFileRows() {}
    virtual void endDataFileRowsHold(bool writeTheRows) { (void)writeTheRows; }
    // The dialog's Close gave up the figure being drawn or recorded: a host that keeps printing
    // state of its own lets go of it, so that nothing of the figure is drawn, finished or sent later.
    virtual void printingCancelled() {}

    // The data file ended by itself (a row the disk would not take, told to the teacher already):
    // the host's file calls it, and the dialog, which listens from its making to its end, shows
    // the file ended on its buttons.
    void dataFileEndedByItself() const {
        if (dataFileEndListener_) dataFileEndListener_();
    }
    void listenForDataFileEnd(std::function<void()> listener) { dataFileEndListener_ = std::move(listener); }

private:
    std::function<void()> dataFileEndListener_;
};

}  // namespace tessmoor
