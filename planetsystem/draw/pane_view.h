#pragma once
// The geometry of the view pictures of morvane: which frame a picture shows, its scale and
// origin, the marker sizes it uses, the star symbol's sizes and the bounds inside which moving
// symbols are drawn; and what the pictures of a window hold in pixels (ViewPixels).

#include <cstdint>

#include "common/draw/figure_elements.h"
#include "planetsystem/model/planetary_sim.h"
#include "planetsystem/model/tick.h"

namespace planetsystem {

enum class Frame { Helio, Center, Geo };

// Sizes of the star symbol in pixels: rays from the disc's edge to Axial along the axes,
// diagonal rays from (Inner, Inner) to (Outer, Outer).
using StarSymbolSize = tessmoor::RayLengths;

// Moving symbols are drawn only while their point lies strictly inside these bounds, which
// reach beyond the picture by twice the star symbol's diagonal.
struct DrawBounds {
    std::int32_t Low = 0, XHigh = 0, YHigh = 0;
    bool Contains(FramePoint p) const { return Low < p.x && p.x < XHigh && Low < p.y && p.y < YHigh; }
    friend bool operator==(const DrawBounds&, const DrawBounds&) = default;
};

// One picture (a single-frame window's, or one pane of a two-frame window).
struct PaneView {
    Frame frame = Frame::Helio;
    SizeSet sizes = SizesView;         // marker-size arrays of the record this picture uses
    float Scale = 0;                   // pixels per AU
    std::int32_t OriginX = 0, OriginY = 0;  // pixel of the frame's origin; wide, see the zooms
    StarSymbolSize Star{};
    float Extent = 0;                  // AU fitted into half the smaller side at zoom 0
    float OrbitLimit = 40;             // no osculating orbit with a larger semi-major axis; 0: none
    bool OrbitsOnlyUpToScale1000 = false;
    bool StarStartMark = true;         // a geocentric picture marks the star's start
    bool ScaleIsViewScale = false;     // the record's ViewScale follows this picture's scale
    friend bool operator==(const PaneView&, const PaneView&) = default;
};

// The size and bounds the pictures of one window share.
struct ViewGeometry {
    std::int32_t PaneWidth = 0, PaneHeight = 0;
    DrawBounds Bounds{};
    friend bool operator==(const ViewGeometry&, const ViewGeometry&) = default;
};

// Pixel points of one body in one picture: [0] the current point, [1] the previous one.
using ScreenPoints = std::array<FramePoint, 2>;

// What the pictures of one view window hold in pixels, beside the record they draw: the marker
// sizes of each size set and each frame's points of every body. The window keeps it; scaling,
// zooms, redraws and the tick's drawing write it.
struct ViewPixels {
    float ViewScale = 0;  // pixels per AU of the picture whose PaneView has ScaleIsViewScale
    PerBody<std::int16_t> DiscSizeView{}, DiscSizeHelioPane{}, DiscSizeGeoPane{};
    PerBody<std::int16_t> RingSizeView{}, RingSizeHelioPane{}, RingSizeGeoPane{};
    PerBody<ScreenPoints> HelioScreenPoint{};
    PerBody<ScreenPoints> CenterScreenPoint{};
    PerBody<ScreenPoints> GeoScreenPoint{};
    friend bool operator==(const ViewPixels&, const ViewPixels&) = default;
};

// The marker disc and ring arrays of a size set.
PerBody<std::int16_t>& DiscSizes(ViewPixels& px, SizeSet set);
PerBody<std::int16_t>& RingSizes(ViewPixels& px, SizeSet set);
const PerBody<std::int16_t>& DiscSizes(const ViewPixels& px, SizeSet set);
const PerBody<std::int16_t>& RingSizes(const ViewPixels& px, SizeSet set);

// The picture's current and previous pixel points of every body.
PerBody<ScreenPoints>& ScreenPointsOf(ViewPixels& px, Frame frame);

// The pictures' part of a merge the record completed as `outcome` says: where the survivor took
// over, it takes the removed body's marker sizes in the size sets of `rule` (and, by the rule,
// its current geocentric point, planet 1 staying at the origin); then body h is removed from
// every array with the later bodies moved down one place. `planets` is PlanetCount before.
void CompleteMergePixels(ViewPixels& px, const MergeOutcome& outcome, const MergeRule& rule, int planets);

// The body's position in the frame [AU], and its pixel point (origin + x scale, origin - y scale).
FramePoint FramePosition(const PlanetarySim& s, Frame frame, int body);
FramePoint MapToPixels(const PaneView& pane, FramePoint position);

}  // namespace planetsystem
