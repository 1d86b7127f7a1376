#pragma once
// varnok: the model record, the main window and the start-up.

#include "ballistics/model/ballistic_state.h"
#include "ballistics/ui/ballistic_window.h"

#include <QStringList>

#include <memory>

namespace tessmoor {
class AppContext;
}

namespace ballistics {

// The example number of the command line: its first argument read as a number and rounded; 0
// when there is none, it is not a number, or it rounds to 0.
int CommandLineExampleNumber(const QStringList& arguments);

class VarnokProgram {
public:
    explicit VarnokProgram(tessmoor::AppContext& ctx);
    ~VarnokProgram();

    // The main window's load, then the window shown; with an example number on the command line,
    // the manager opens the basic set and applies that example.
    void Main(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips());

    BallisticWindow& mainWindow() { return *window_; }
    BallisticModel& model() { return model_; }

private:
    tessmoor::AppContext& ctx_;
    BallisticModel model_;
    std::unique_ptr<BallisticWindow> window_;
};

}  // namespace ballistics
