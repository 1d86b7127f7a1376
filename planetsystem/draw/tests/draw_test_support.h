#pragma once
// The started default system and the pictures of the view windows, for the drawing tests.

#include "planetsystem/draw/pane_view.h"
#include "planetsystem/model/colours.h"
#include "planetsystem/model/simulation.h"
#include "planetsystem/model/tests/planetary_test_support.h"

namespace planetsystem::testing {

// A picture of Form_Helio at 15 twips a pixel: 6855 x 7335 twips.
inline constexpr std::int32_t kHelioWidth = 457, kHelioHeight = 489;

// A 1000-pixel-wide screen at 15 twips a pixel, the drawing tests' screen.
inline constexpr std::int32_t kDrawingScreenTwips = 15000;

inline PaneView SinglePane(Frame frame) {
    PaneView p;
    p.frame = frame;
    p.sizes = SizesView;
    p.ScaleIsViewScale = true;
    p.OrbitsOnlyUpToScale1000 = frame == Frame::Center;
    return p;
}

}  // namespace planetsystem::testing
