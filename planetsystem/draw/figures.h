#pragma once
// The symbols of the view pictures: the star symbol in its fixed and moving forms, a planet's
// moving marker and the marks it leaves at the start and at each time mark.

#include "common/core/canvas.h"
#include "planetsystem/draw/pane_view.h"

namespace planetsystem {

// The star at rest at the origin of a heliocentric picture, in copy mode: a ring of radius
// d + 1 and eight rays in the outline colour (white on a dark sky, black on a light one), then
// an orange disc of radius d.
void DrawFixedStar(tessmoor::Canvas& c, const PlanetarySim& s, const PaneView& pane, const ViewPixels& px, double x, double y);

// The star where it moves, in the canvas's current draw mode: ring, rays and a disc of radius
// d in `fill`, outlined in `line`. Drawn twice in exclusive-or mode it leaves the picture as it
// was.
void DrawMovingStar(tessmoor::Canvas& c, const PaneView& pane, const ViewPixels& px, FramePoint at,
                    tessmoor::Color fill, tessmoor::Color line);

// A planet's marker in the current draw mode: its disc in its fill colour outlined in the
// marker line colour, and a ring one pixel wider.
void DrawMarker(tessmoor::Canvas& c, const PlanetarySim& s, const PaneView& pane, const ViewPixels& px, int body, FramePoint at);

// The mark of a body's place, in copy mode: a disc in its mark colour with a ring in the mark
// ring colour.
void DrawPlaceMark(tessmoor::Canvas& c, const PlanetarySim& s, const PaneView& pane, const ViewPixels& px, int body, FramePoint at);

}  // namespace planetsystem
