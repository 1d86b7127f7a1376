#pragma once
// pellizo as a program: its state, the main window and the relative window, and the start-up
// (placing both windows, the default flight, the example named on the command line).

#include <functional>
#include <memory>

#include "common/ui/window_program.h"
#include "maneuvers/model/maneuver_state.h"
#include "maneuvers/ui/maneuver_window.h"

namespace tessmoor {
class ExampleManager;
class PrintDialog;
}  // namespace tessmoor

namespace maneuvers {

class ManeuverExamplesHost;
class PellizoPrintHost;
class RelativeWindow;

class ManeuverProgram final : public tessmoor::WindowProgram<ManeuverWindow, ManeuverShared> {
public:
    explicit ManeuverProgram(tessmoor::AppContext& ctx);
    ~ManeuverProgram();

    // The main window's load: the state, the windows placed on `screen`, the first picture, and
    // the example of the command line.
    void Main(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips());

    RelativeWindow& relativeWindow() { return *relative_; }
    // The example manager, made the first time the examples are asked for.
    tessmoor::ExampleManager& examples();
    bool examplesLoaded() const { return examples_ != nullptr; }
    tessmoor::PrintDialog& printDialog() { return *printDialog_; }
    // Tests and machines without a printer set the printer's probe.
    void setPrinterProbe(std::function<bool()> probe) { printerProbe_ = std::move(probe); }

private:
    void showExamples();
    void placeExamples();

    std::unique_ptr<RelativeWindow> relative_;
    std::unique_ptr<ManeuverExamplesHost> examplesHost_;
    std::unique_ptr<tessmoor::ExampleManager> examples_;
    std::unique_ptr<PellizoPrintHost> printHost_;
    std::unique_ptr<tessmoor::PrintDialog> printDialog_;
    std::function<bool()> printerProbe_;
};

}  // namespace maneuvers
