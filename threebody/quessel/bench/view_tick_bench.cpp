// One timer tick of quessel's heavy-star view at the default settings (the integration chunk
// and the drawing into the persistent pictures, the magnified windows included), beside the
// same integration with a plain drawing of the same segments and markers straight onto images
// of the same sizes, presented as a plain Qt program would. Run on the offscreen platform.

#include <memory>

#include "threebody/quessel/ui/quessel_panel_profile.h"
#include "threebody/quessel/ui/quessel_program.h"
#include "threebody/ui/bench/view_tick_benchmarks.h"

namespace {

const bool quesselViewTicks = threebody::RegisterViewTickBenchmarks(
    {[](tessmoor::AppContext& ctx) { return std::make_unique<threebody::QuesselProgram>(ctx, threebody::QuesselViews()); },
     &threebody::QuesselPanelProfile});

}  // namespace
