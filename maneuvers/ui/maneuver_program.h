#pragma once
// pellizo as a program: its state, the main window and the relative window, and the start-up
// (placing both windows, the default flight, the example named on the command line).

#include <QStringList>

#include <functional>
#include <memory>

#include "common/core/uniform_random.h"
#include "common/ui/window_kit.h"
#include "maneuvers/model/maneuver_state.h"

namespace tessmoor {
class AppContext;
class ExampleManager;
class PrintDialog;
}  // namespace tessmoor

namespace maneuvers {

class ManeuverExamplesHost;
class PellizoPrintHost;
class ManeuverWindow;
class RelativeWindow;

// The example number of a command line: a whole number above 0 ("3", "3.0"); none for "0",
// "-2", "2.5", text or nothing.
int CommandLineExample(const QStringList& arguments);

class ManeuverProgram {
public:
    explicit ManeuverProgram(tessmoor::AppContext& ctx);
    ~ManeuverProgram();

    // The main window's load: the state, the windows placed on `screen`, the first picture, and
    // the example of the command line.
    void Main(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips());

    ManeuverShared& shared() { return s_; }
    ManeuverWindow& mainWindow() { return *main_; }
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

    tessmoor::AppContext& ctx_;
    ManeuverShared s_;
    tessmoor::UniformRandom random_;
    std::unique_ptr<ManeuverWindow> main_;
    std::unique_ptr<RelativeWindow> relative_;
    std::unique_ptr<ManeuverExamplesHost> examplesHost_;
    std::unique_ptr<tessmoor::ExampleManager> examples_;
    std::unique_ptr<PellizoPrintHost> printHost_;
    std::unique_ptr<tessmoor::PrintDialog> printDialog_;
    std::function<bool()> printerProbe_;
};

}  // namespace maneuvers
