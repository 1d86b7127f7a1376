#pragma once
// What differs between the six main view windows: their panes, each pane's frame of reference,
// the scale field it uses, the first fit of its scale, the gap of its axes about the origin and
// the limits of its osculating conic. One window class and one figure class are driven by it.

#include <array>
#include <string_view>

#include "common/draw/conic.h"
#include "threebody/model/three_body_state.h"

namespace threebody {

using tessmoor::ComputeOsculatingConic;
using tessmoor::ConicLimits;
using tessmoor::OsculatingConic;

// The frame of reference a pane shows; its origin is the body the frame is named after.
enum class PaneFrame { Centre, Heavy, Light };

// Which of the four scale fields of ThreeBodyState a pane uses.
enum class PaneScaleField { Single, Heavy, Light, Centre };

// The first fit of a pane's scale before any extents are known; the constants differ per pane.
enum class DefaultFit { HeavyFrame, LightFrame, CentreOfCen, CentreOfHelCen, CentreOfGeoCen };

// The gap the axes leave on each side of a star at the pane's origin.
enum class AxisGap {
    None,            // the axes cross at the origin
    TwiceHeavyDisc,  // 2 Rh with the current heavy disc radius
    AxialRay,        // the window's stored axial ray length
};

struct PaneLayout {
    PaneFrame Frame = PaneFrame::Centre;
    PaneScaleField Scale = PaneScaleField::Single;
    std::string_view Picture;
    DefaultFit Fit = DefaultFit::CentreOfCen;
    AxisGap Gap = AxisGap::None;
    ConicLimits Conic;
    bool ConicFocusFilled = true;  // the empty focus is filled with the sky colour
};

struct ViewRow {
    int Index = view::Helio;  // ViewIndex
    std::string_view Form;
    int PaneCount = 1;
    std::array<PaneLayout, 2> Panes;
};

// The table of the six windows, by ViewIndex (view::Helio ... view::GeoCen). An index out of
// range gives the heavy-star window.
const ViewRow& ViewRowOf(int viewIndex);

// The frame's slot in ThreeBodyState::Extents.
int ExtentsSlot(PaneFrame frame);

}  // namespace threebody
