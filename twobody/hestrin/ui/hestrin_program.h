#pragma once
// hestrin: its shared state, the main window, the print-layout dialog with the program's live
// printing, and the start-up with its command-line number.

#include "common/ui/print_dialog.h"
#include "common/ui/window_program.h"
#include "twobody/hestrin/model/binary_star_state.h"
#include "twobody/hestrin/ui/binary_star_window.h"
#include "twobody/hestrin/ui/hestrin_print_host.h"

#include <functional>
#include <memory>

namespace hestrin {

class HestrinProgram final : public tessmoor::WindowProgram<BinaryStarWindow, BinaryStarShared> {
public:
    explicit HestrinProgram(tessmoor::AppContext& ctx);

    // The start: the window's load; the command line (1 the arbitrary frame); the window shown
    // and reset. The run does not start by itself.
    void Main(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips());

    // File > Print (`ShowPrintDialog`).
    void ShowPrintDialog();

    tessmoor::PrintDialog& printDialog() { return *dialog_; }
    HestrinPrintHost& printHost() { return *host_; }
    // The printer probe; tests stand in for a machine without printers.
    void setPrinterProbe(std::function<bool()> probe) { printerAvailable_ = std::move(probe); }

private:
    std::unique_ptr<HestrinPrintHost> host_;
    std::unique_ptr<tessmoor::PrintDialog> dialog_;
    std::function<bool()> printerAvailable_;
};

}  // namespace hestrin
