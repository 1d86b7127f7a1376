#pragma once
// The area-law program: its one window and the start-up.

#include "common/ui/window_kit.h"
#include "twobody/calmoth/ui/area_law_window.h"

#include <memory>

namespace tessmoor {
class AppContext;
}

namespace calmoth {

class AreaLawProgram {
public:
    explicit AreaLawProgram(tessmoor::AppContext& ctx);
    ~AreaLawProgram();

    // The window's load (which takes the command line's example) and show.
    void Main(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips());

    AreaLawWindow& window() { return *window_; }

private:
    std::unique_ptr<AreaLawWindow> window_;
};

}  // namespace calmoth
