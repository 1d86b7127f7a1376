#pragma once
// The vaunder program: its shared record, the main window and the start-up.

#include "common/core/uniform_random.h"
#include "common/ui/window_kit.h"
#include "twobody/vaunder/model/precession_state.h"
#include "twobody/vaunder/ui/precession_window.h"

#include <memory>

namespace tessmoor {
class AppContext;
}

namespace vaunder {

class PrecessionProgram {
public:
    explicit PrecessionProgram(tessmoor::AppContext& ctx);
    ~PrecessionProgram();

    // The window's load, shown; the example the command line names; Restart.
    void Main(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips());

    PrecessionWindow& window() { return *window_; }
    PrecessionShared& shared() { return shared_; }

private:
    tessmoor::AppContext& ctx_;
    PrecessionShared shared_;
    tessmoor::UniformRandom random_;
    std::unique_ptr<PrecessionWindow> window_;
};

}  // namespace vaunder
