#pragma once
// hestrin's side of live printing: the run's print flags live in BinaryStarShared, the figure's
// box on the page here; Start rings the main window's start doorbell (restart, then run); the
// data file holds x and y of both stars a drawing step.

#include "common/core/print_host.h"
#include "common/ui/live_data_file.h"
#include "common/ui/print_dialog.h"
#include "twobody/hestrin/model/binary_star_state.h"

#include <functional>

namespace tessmoor {
class AppContext;
}

namespace hestrin {

// The print-layout dialog as hestrin configures it.
tessmoor::PrintDialogConfig hestrinPrintConfig();

class HestrinPrintHost final : public tessmoor::LivePrintHost {
public:
    // `ringStart` is the main window's doorbell: restart, then run.
    HestrinPrintHost(tessmoor::AppContext& ctx, BinaryStarShared& shared, std::function<void()> ringStart);

    tessmoor::PrintRunState& printState() override { return shared_.Print; }
    tessmoor::PrintFigureBox& printFigure() override { return figure_; }
    tessmoor::LegendText legendText() const override;
    std::string valuesLine() const override;
    void ringStart() override { ringStart_(); }
    bool openDataFile() override { return dataFile_.open(); }
    void closeDataFile() override { dataFile_.close(); }
    bool dataFileOpen() const override { return dataFile_.isOpen(); }
    void holdDataFileRows() override { dataFile_.holdRows(); }
    void endDataFileRowsHold(bool writeTheRows) override { dataFile_.endHold(writeTheRows); }

    tessmoor::LiveDataFile& dataFile() { return dataFile_; }

private:
    BinaryStarShared& shared_;
    tessmoor::PrintFigureBox figure_;
    std::function<void()> ringStart_;
    tessmoor::LiveDataFile dataFile_;
};

}  // namespace hestrin
