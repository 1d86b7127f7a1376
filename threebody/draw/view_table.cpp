/*
 * Holds the fixed table of the six main view windows, one ViewRow per view index, and two lookups
 * into it. ViewRowOf bounds the index to the table. ExtentsSlot maps a pane's frame to its slot in
 * the state's recorded extents. One-pane rows fill the second slot with kNoPane, and the scaling
 * loops read only the first PaneCount panes.
 */
#include "threebody/draw/view_table.h"

namespace threebody {

namespace {

// Used only by the single heavy-star window; the planet window and the heavy panes of two-pane
// windows use kHeavyPaneConic.
constexpr ConicLimits kHelioConic{std::numeric_limits<double>::infinity(), 40, 0.98, 0.1};
constexpr ConicLimits kHeavyPaneConic{2.5, 10, 0.9, 0.01};
constexpr ConicLimits kLightPaneConic{1.5, 10, 0.9, 0.01};

// A default PaneLayout filling the unused second slot of one-pane rows.
constexpr PaneLayout kNoPane{};

// Rows are listed in view index order, so kViews[index] is that view's row. The three one-pane
// rows all use the Single field and so share one scale.
const std::array<ViewRow, view::Count> kViews{{
    {view::Helio, "Form_Helio", 1,
     {PaneLayout{PaneFrame::Heavy, PaneScaleField::Single, "Pic_Helio", DefaultFit::HeavyFrame,
               AxisGap::TwiceHeavyDisc, kHelioConic, true},
      kNoPane}},
    {view::Planet, "Form_Planet", 1,
     {PaneLayout{PaneFrame::Light, PaneScaleField::Single, "Pic_Cen", DefaultFit::LightFrame,
               AxisGap::AxialRay, kHeavyPaneConic, true},
      kNoPane}},
    {view::Cen, "Form_Cen", 1,
     {PaneLayout{PaneFrame::Centre, PaneScaleField::Single, "Pic_Cen", DefaultFit::CentreOfCen,
               AxisGap::None, {}, true},
      kNoPane}},
    {view::HelCen, "Form_HelCen", 2,
     {PaneLayout{PaneFrame::Heavy, PaneScaleField::Heavy, "Pic_Helio", DefaultFit::HeavyFrame,
               AxisGap::TwiceHeavyDisc, kHeavyPaneConic, true},
      PaneLayout{PaneFrame::Centre, PaneScaleField::Centre, "Pic_Cen", DefaultFit::CentreOfHelCen,
               AxisGap::None, {}, true}}},
    {view::HelGeo, "Form_HelGeo", 2,
     {PaneLayout{PaneFrame::Heavy, PaneScaleField::Heavy, "Pic_Helio", DefaultFit::HeavyFrame,
               AxisGap::TwiceHeavyDisc, kHeavyPaneConic, true},
      PaneLayout{PaneFrame::Light, PaneScaleField::Light, "Pic_Geo", DefaultFit::LightFrame,
               AxisGap::TwiceHeavyDisc, kLightPaneConic, false}}},
    {view::GeoCen, "Form_GeoCen", 2,
     {PaneLayout{PaneFrame::Light, PaneScaleField::Light, "Pic_Geo", DefaultFit::LightFrame,
               AxisGap::AxialRay, kLightPaneConic, true},
      PaneLayout{PaneFrame::Centre, PaneScaleField::Centre, "Pic_Cen", DefaultFit::CentreOfGeoCen,
               AxisGap::None, {}, true}}},
}};

}  // namespace

const ViewRow& ViewRowOf(int viewIndex) {
    // A negative or too large index gives the heavy-star row instead of reading past the array.
    if (viewIndex < 0 || viewIndex >= view::Count) return kViews[view::Helio];
    return kViews[static_cast<std::size_t>(viewIndex)];
}

int ExtentsSlot(PaneFrame frame) {
    switch (frame) {
    case PaneFrame::Centre: return frame::Centre;
    case PaneFrame::Light: return frame::Light;
    // Heavy and any value outside the enum give the heavy slot.
    case PaneFrame::Heavy: break;
    }
    return frame::Heavy;
}

}  // namespace threebody
