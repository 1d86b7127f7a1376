#pragma once
// varnok's side of live printing: its print-layout dialog's configuration, the print state the
// dialog and the main window share, the legend above the figure, the line of launch values, and
// the data file of every launch's X, Y, Vx, Vy rows (a block of rows for each launch flown, an
// empty line after it).

#include "ballistics/model/ballistic_state.h"
#include "ballistics/model/launch_run.h"
#include "common/core/print_host.h"
#include "common/ui/live_figure_host.h"
#include "common/ui/print_dialog.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace tessmoor {
class AppContext;
}

namespace ballistics {

// `leftTwips`: where the dialog's left edge stands, at the main window's right edge.
tessmoor::PrintDialogConfig varnokPrintConfig(double leftTwips);

// The legend of a list of `launchCount` launches (or of an envelope family) at a line width.
tessmoor::LegendText VarnokLegend(int launchCount, bool envelope, int lineWidth);

// "(начальная высота  ...,  угол  ...,  скорость  ...)" of the launches flown, at most four: those
// before the current launch, and the current one once it has made a step (all of them after a
// full sequence, when it has wrapped to 1).
std::string VarnokValuesLine(const BallisticShared& shared);

// The data file's columns: X1, Y1, Vx1, Vy1, X2, ... for every launch, then one blank item.
std::vector<std::string> VarnokDataColumns(int launchCount);

class VarnokPrintHost final : public tessmoor::LiveFigureHost, public NullLaunchSink {
public:
    struct WindowSide {
        // Start's doorbell: the run stopped, launch 1 made current, the scene fitted to the figure
        // and drawn on screen and page.
        std::function<void()> ringStart;
        // Before the dialog shows from hidden: the run paused, the launches made sequential, the
        // input panel closed.
        std::function<void()> prepare;
        // Before the dialog finishes, sends or leaves the figure: the run's drawing still held
        // back goes onto the page.
        std::function<void()> beforeDialogActs;
    };
    VarnokPrintHost(tessmoor::AppContext& ctx, const BallisticModel& model, QWidget& window, WindowSide side);

    // Restart while a figure is printed or a data file written and the dialog hidden: the dialog
    // shows and the figure is finished, the file closed.
    void FinishFromRestart();
    // The figure being printed is finished (frame, caption, values line) and a data file being
    // written closed, the dialog shown or not, as the Print menu finishes them: before an example
    // puts another scene on the screen.
    void FinishFigure();

    bool dialogVisible() const;
    // The dialog shown comes in front of the program's windows: the magnifier, raised at each
    // launch, stands where the dialog does and would hide its buttons while a figure is printed.
    void KeepDialogInFront();

    tessmoor::LegendText legendText() const override;
    std::string valuesLine() const override;
    bool openDataFile() override;

    // The rows of the sequential run.
    void dataRow() override;
    void dataLaunchEnded() override { dataFile().writeLine({}); }

private:
    // The dialog stands at the main window's right edge.
    void configureDialog(tessmoor::PrintDialogConfig& config) override;
    void beforeDialogActs() override { side_.beforeDialogActs(); }
    void prepareToShow() override {
        if (side_.prepare) side_.prepare();
    }

    const BallisticModel& model_;
    QWidget& window_;
    WindowSide side_;
    std::vector<std::string> columns_;
};

}  // namespace ballistics
