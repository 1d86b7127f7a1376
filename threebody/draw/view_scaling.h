#pragma once
// Scale, origin, orientation and marker sizes of a main view window's panes.
//
// A fit sets the picture size W x H, PortraitFlag (H >= W) and the window's pane scales (pixels
// per unit length, in the four scale fields), both in the figures' FigurePixels, the pane
// origins, the marker radii, the start circle's radius and the ray lengths of the star symbols.
// It reads the state and writes none of it. None of these draw: the caller redraws.

#include <array>
#include <cstdint>

#include "common/draw/figure_elements.h"
#include "threebody/draw/figure_pixels.h"
#include "threebody/draw/frame_bodies.h"
#include "threebody/draw/view_table.h"
#include "threebody/model/three_body_state.h"

namespace threebody {

using tessmoor::RayLengths;

// The rays of the star symbols for a heavy disc of radius Rh.
RayLengths RaysForHeavyDisc(std::int32_t heavyDiscRadius);

// What a main window keeps of its scaling, besides what all the figures share (FigurePixels).
struct ViewGeometry {
    PixelSize Picture;                    // W, H: both panes of a two-pane window share it
    std::array<PixelPoint, 2> PaneOrigin; // (cx, cy) of each pane
    std::int32_t StartCircleRadius = 0;
    RayLengths Rays;
};

// The field that holds the scale of a pane, and that field itself in a record, const or not.
float FigurePixels::*PaneScaleMember(PaneScaleField field);
template <class Pixels>
auto& PaneScale(Pixels& px, PaneScaleField field) {
    return px.*PaneScaleMember(field);
}

// The mapping of a pane from the window's geometry, the pane's scale and PortraitFlag.
PaneMapping MappingOf(const FigurePixels& px, const ViewGeometry& g, const ViewRow& row, int pane);

// The first pane's scale, from which the marker sizes follow.
float FirstPaneScale(const FigurePixels& px, const ViewRow& row);

// Marker sizes of a fit from the first pane's scale s1:
//   Rh = round(0.07 s1) held to 8..12 (heavyRule centreDefault: round(0.05 s1), at least 8);
//   R2 = Rh + 1, R3 = round(0.75 Rh), Rc = round(0.5 Rh);
//   k = MassScale (the model's MassRatio^0.4); Rl = round(Rh k), at least 6, ring Rl + 1;
//   Rp = round(0.7 Rl), at least 4, ring Rp + 1;
//   StartCircleRadius = round(k s1 HeavyShare); rays from Rh.
enum class HeavyDiscRule { Fit, CentreDefault };
void SetMarkerSizesFromFit(const ThreeBodyState& s, FigurePixels& px, ViewGeometry& g, float s1, HeavyDiscRule rule);

// The first fit, before any extents are known (per-pane constants of the window table), from
// the binary's a and b, the shares and the planet's start distance from the light star.
void FitDefaultScale(const ThreeBodyState& s, FigurePixels& px, ViewGeometry& g, const ViewRow& row, PixelSize picture);

// A fit of the recorded extents of each pane's frame: 90 % of the tighter direction, centred.
// A direction in which the extents have no size does not limit the scale; with no size in
// either, the pane keeps its scale and centres the point.
void FitScaleToExtents(const ThreeBodyState& s, FigurePixels& px, ViewGeometry& g, const ViewRow& row, PixelSize picture);

// The automatic choice: the extents when PreRunFlag is not 0 or half a revolution has run,
// else the first fit. Returns true when the extents were used.
bool ChoosesExtentsFit(const ThreeBodyState& s);

// Zoom: the window's scales times 1.25 (in) or 0.8 (out) about fixed origins; Rh = round(0.07
// s1) within the window's limits, R2 = Rh - 1, Rl, Rp, rings and the start circle
// follow; R3 and Rc keep their values; the rays are recomputed in the windows with a
// centre-of-mass pane. A scale that would stop being a finite positive number is kept.
enum class ZoomDirection { In, Out };
void ZoomScales(const ThreeBodyState& s, FigurePixels& px, ViewGeometry& g, const ViewRow& row,
                ZoomDirection direction);

}  // namespace threebody
