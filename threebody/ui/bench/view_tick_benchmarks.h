#pragma once
// The window-tick benchmarks of a program on the three-body framework, registered for the
// program a bench source chooses: the program starts as its own main() starts it, on the same
// context (so its time marks sound as they do for a teacher), its panel's OK is pressed as a
// teacher presses it, and the heavy-star view it opens, with both magnified windows, is timed:
//   BM_SimulationTick  the view's tick alone (the integration chunk and the drawing into the
//                      persistent pictures), timed by hand, its repaints let run untimed;
//   BM_TimerTick       the timer's own tick, with the pending events that repaint what it drew;
//   BM_Substeps        the integration chunk of a tick alone;
//   BM_PlainTick       the same integration with a plain drawing of the same segments and
//                      markers straight onto images of the same sizes (tessmoor::PlainPicture),
//                      presented as a plain Qt program would.
// Run on the offscreen platform (the benchmark main's default).

#include <functional>
#include <memory>

namespace tessmoor {
class AppContext;
}

namespace threebody {

class ThreeBodyProgram;
struct SettingsPanelProfile;

struct ViewTickProgram {
    // The program on `ctx`, with its view windows, as its main() makes it.
    std::function<std::unique_ptr<ThreeBodyProgram>(tessmoor::AppContext& ctx)> make;
    // The program's panel profile: the plain drawing marks the light body as the program does,
    // a star with its rays or a plain disc.
    const SettingsPanelProfile& (*panelProfile)();
};

// Registers the four benchmarks above for `program`; returns true, so that a bench source can
// register at its start-up.
bool RegisterViewTickBenchmarks(ViewTickProgram program);

}  // namespace threebody
