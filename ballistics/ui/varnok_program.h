#pragma once
// varnok: the model record, the main window and the start-up.

#include "ballistics/model/ballistic_state.h"
#include "ballistics/ui/ballistic_window.h"

#include <memory>

namespace tessmoor {
class AppContext;
}

namespace ballistics {

class VarnokProgram {
public:
    explicit VarnokProgram(tessmoor::AppContext& ctx);
    ~VarnokProgram();

    // The main window's load, then the window shown.
    void Main(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips());

    BallisticWindow& mainWindow() { return *window_; }
    BallisticModel& model() { return model_; }

private:
    BallisticModel model_;
    std::unique_ptr<BallisticWindow> window_;
};

}  // namespace ballistics
