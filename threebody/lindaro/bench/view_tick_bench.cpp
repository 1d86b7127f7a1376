// One timer tick of lindaro's heliocentric view at the default settings (the integration chunk
// and the drawing of the planet and the satellite into the persistent pictures, both side
// windows included), beside the same integration with a plain drawing of the same segments and
// markers straight onto images of the same sizes, presented as a plain Qt program would. Run on
// the offscreen platform.

#include <memory>

#include "threebody/lindaro/ui/lindaro_panel_profile.h"
#include "threebody/lindaro/ui/lindaro_program.h"
#include "threebody/ui/bench/view_tick_benchmarks.h"

namespace {

const bool lindaroViewTicks = threebody::RegisterViewTickBenchmarks(
    {[](tessmoor::AppContext& ctx) { return std::make_unique<threebody::LindaroProgram>(ctx, threebody::LindaroViewsFactory()); },
     &threebody::LindaroPanelProfile});

}  // namespace
