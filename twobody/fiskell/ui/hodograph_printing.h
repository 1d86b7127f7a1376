#pragma once
// fiskell's side of live printing: its print-layout dialog's configuration, the print state the
// dialog and the window share, the data file of x, y, vx, vy rows, the legend and values line,
// and the Print menu.

#include "common/core/print_host.h"
#include "common/ui/live_data_file.h"
#include "common/ui/print_dialog.h"
#include "twobody/fiskell/model/hodograph_run.h"

#include <functional>
#include <memory>

class QWidget;

namespace tessmoor {
class AppContext;
}

namespace fiskell {

struct HodographShared;

tessmoor::PrintDialogConfig hodographPrintConfig();

class HodographPrintHost final : public tessmoor::LivePrintHost, public OrbitStateRows {
public:
    // `startRun` is the window's start doorbell: restart the run and run it.
    HodographPrintHost(tessmoor::AppContext& ctx, const HodographShared& shared, QWidget& window,
                       std::function<void()> startRun);
    ~HodographPrintHost() override;

    // File > Print ("&Печать ... "): shows the dialog, finishing a figure being printed or a data
    // file being written.
    void ShowPrintDialog();

    // The page while a figure is being drawn on it, else null.
    tessmoor::Canvas* activePage();
    // The rows of the run while the data file is open, else null.
    OrbitStateRows* rows();
    tessmoor::PrintDialog* dialog() { return dialog_.get(); }
    // Overrides the printer probe (tests without a printer set one).
    void setPrinterProbe(std::function<bool()> probe) { printerProbe_ = std::move(probe); }

    tessmoor::PrintHostState& printState() override { return state_; }
    tessmoor::LegendText legendText() const override;
    std::string valuesLine() const override;
    void ringStart() override { startRun_(); }
    bool openDataFile() override { return dataFile_.open(); }
    void closeDataFile() override { dataFile_.close(); }
    // Close keeps the rows written so far: the file is closed whole rather than dropped.
    void abandonDataFile() override { dataFile_.close(); }

    void OrbitStateDataRow(float x, float y, float vx, float vy) override;

private:
    tessmoor::PrintDialog& ensureDialog();

    tessmoor::AppContext& ctx_;
    const HodographShared& shared_;
    QWidget& window_;
    std::function<void()> startRun_;
    std::function<bool()> printerProbe_;
    tessmoor::PrintHostState state_;
    tessmoor::LiveDataFile dataFile_;
    std::unique_ptr<tessmoor::PrintDialog> dialog_;
};

}  // namespace fiskell
