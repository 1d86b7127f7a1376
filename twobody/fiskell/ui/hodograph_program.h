#pragma once
// The hodograph program: its shared state, its one window and the start-up.

#include "common/ui/window_kit.h"
#include "twobody/fiskell/ui/hodograph_window.h"

#include <memory>

namespace tessmoor {
class AppContext;
}

namespace fiskell {

class HodographProgram {
public:
    explicit HodographProgram(tessmoor::AppContext& ctx);
    ~HodographProgram();

    // The window's load and show, then the kind of motion the command line names (0 to 2).
    void Main(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips());

    HodographWindow& window() { return *window_; }
    HodographShared& shared() { return shared_; }

private:
    tessmoor::AppContext& ctx_;
    HodographShared shared_;
    std::unique_ptr<HodographWindow> window_;
};

}  // namespace fiskell
