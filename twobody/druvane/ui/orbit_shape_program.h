#pragma once
// The first-law program: its shared state, its one window and the start-up.

#include "common/ui/window_kit.h"
#include "twobody/druvane/ui/orbit_shape_window.h"

#include <memory>

namespace tessmoor {
class AppContext;
}

namespace druvane {

class OrbitShapeProgram {
public:
    explicit OrbitShapeProgram(tessmoor::AppContext& ctx);
    ~OrbitShapeProgram();

    // The window's load and show, then the shape the command line names (0, 1 or 2).
    void Main(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips());

    OrbitShapeWindow& window() { return *window_; }
    OrbitShapeShared& shared() { return shared_; }

private:
    tessmoor::AppContext& ctx_;
    OrbitShapeShared shared_;
    std::unique_ptr<OrbitShapeWindow> window_;
};

}  // namespace druvane
