#pragma once
// pellizo's side of printing a flight: the print-layout dialog armed by Start hands over to the
// main window's recording frame, whose button marks where the printed stretch begins and ends;
// the second press replays the flight onto the page and rings the dialog's finish.

#include <functional>

#include "common/core/print_host.h"
#include "common/ui/print_dialog.h"

namespace maneuvers {

tessmoor::PrintDialogConfig PellizoPrintConfig();

class PellizoPrintHost final : public tessmoor::LivePrintHost {
public:
    // `ringStart` is the main window's doorbell: the flight restarted and the recording frame shown.
    // `cancelled`: the dialog was closed, and the recording with it: the frame goes.
    PellizoPrintHost(std::function<void()> ringStart, std::function<void()> cancelled)
        : ringStart_(std::move(ringStart)), cancelled_(std::move(cancelled)) {}

    tessmoor::PrintHostState& printState() override { return state_; }
    tessmoor::PrintFigureBox& printFigure() override { return state_; }
    tessmoor::LegendText legendText() const override;
    std::string valuesLine() const override { return {}; }
    void ringStart() override { ringStart_(); }
    void printingCancelled() override { cancelled_(); }
    // pellizo writes no data file.
    bool openDataFile() override { return false; }
    void closeDataFile() override {}
    bool dataFileOpen() const override { return false; }

private:
    std::function<void()> ringStart_;
    std::function<void()> cancelled_;
    tessmoor::PrintHostState state_;
};

}  // namespace maneuvers
