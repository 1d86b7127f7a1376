#pragma once
// What a view picture draws: the full redraw, the per-tick step, the two halves of a merge,
// the time marks and the message line. The same routines serve a single-frame window's picture
// and each pane of a two-frame window; the picture's PaneView says which frame it shows.

#include <string>

#include "common/core/canvas.h"
#include "planetsystem/draw/osculating_orbit.h"
#include "planetsystem/draw/pane_view.h"

namespace planetsystem {

// The picture's title box at the top left: a box of the sky colour under it, the text at (3, 0).
void DrawTitle(tessmoor::Canvas& c, const PlanetarySim& s, const std::string& title);

// The osculating orbits of every planet in the picture's frame, as the run's start and the
// full redraw draw them (none in a geocentric picture).
void DrawPaneOrbits(tessmoor::Canvas& c, const PlanetarySim& s, const PaneView& pane, const ViewGeometry& g,
                    const OrbitPicture& style);

// The full redraw after the picture has been cleared (or given its star field): axes through
// the origin, the fixed star of a heliocentric picture, the title, the osculating orbits, every
// body's point (previous := current) with its start mark at t = 0, and the exclusive-or markers.
void RedrawPane(tessmoor::Canvas& c, const PlanetarySim& s, const PaneView& pane, ViewPixels& px, const ViewGeometry& g,
                const std::string& title, const OrbitPicture& style);

// One tick's drawing: each marker whose previous point is inside the bounds is erased,
// extended by its trace segment and drawn again at its new point.
void DrawPaneStep(tessmoor::Canvas& c, const PlanetarySim& s, const PaneView& pane, ViewPixels& px, const ViewGeometry& g);

// A merge of CollisionLow (l) and CollisionHigh (h) as AdvanceSubsteps reported it, before the
// record completes it: erases both markers and joins both traces at l's new point. Returns
// whether l's point is inside the bounds. `alwaysJoin`: the traces are joined also when it is
// not (single-frame windows).
bool DrawMergeErase(tessmoor::Canvas& c, const PlanetarySim& s, const PaneView& pane, ViewPixels& px, const ViewGeometry& g,
                    bool alwaysJoin);
// After the record completed the merge: l's marker at its point with its kept attributes.
void DrawMergeSurvivor(tessmoor::Canvas& c, const PlanetarySim& s, const PaneView& pane, ViewPixels& px, const ViewGeometry& g, int l);

// Stamps the time marks of every body at its current place.
void StampTimeMarks(tessmoor::Canvas& c, const PlanetarySim& s, const PaneView& pane, ViewPixels& px, const ViewGeometry& g);

// The message line of a merge across the picture's top.
void DrawMessageLine(tessmoor::Canvas& c, const PlanetarySim& s, const ViewGeometry& g, const std::string& text);

}  // namespace planetsystem
