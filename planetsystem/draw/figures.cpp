/*
 * Draws the markers of stars and bodies onto a canvas: a fixed star as an orange disc with rays
 * and an outer ring, a moving star in the colours given, a body's marker and its place mark. Sizes
 * come from DiscSizes and RingSizes for the pane, using index 0 for a star and the body's index
 * for a body. Each function leaves the fill style solid.
 */
#include "planetsystem/draw/figures.h"

namespace planetsystem {

using tessmoor::Canvas;
using tessmoor::Color;
using tessmoor::FillStyle;

void DrawFixedStar(Canvas& c, const PlanetarySim& s, const PaneView& pane, const ViewPixels& px, double x, double y) {
    // On a dark sky the outline uses the marker line colour, since black would not show.
    const Color line = IsSet(s.DarkSkyFlag) ? s.MarkerLineColour : tessmoor::colors::black;
    const int disc = DiscSizes(px, pane.sizes)[0];
    c.setDrawMode(tessmoor::DrawMode::copy);
    c.setFillStyle(FillStyle::transparent);
    // The ring and the rays are drawn unfilled first; the solid disc drawn last covers their
    // centre.
    c.circle(x, y, disc + 1, line);
    tessmoor::DrawStarRays(c, tessmoor::CanvasPoint{x, y}, pane.Star, disc, line);
    c.setFillStyle(FillStyle::solid);
    c.setFillColor(tessmoor::rgb(255, 128, 0));
    c.circle(x, y, disc, line);
}

void DrawMovingStar(Canvas& c, const PaneView& pane, const ViewPixels& px, FramePoint at, Color fill, Color line) {
    const int disc = DiscSizes(px, pane.sizes)[0];
    const int ring = RingSizes(px, pane.sizes)[0];
    c.setFillStyle(FillStyle::transparent);
    c.circle(at.x, at.y, ring, line);
    tessmoor::DrawStarRays(c, tessmoor::CanvasPoint{at.x, at.y}, pane.Star, disc, line);
    c.setFillStyle(FillStyle::solid);
    c.setFillColor(fill);
    c.circle(at.x, at.y, disc, line);
}

void DrawMarker(Canvas& c, const PlanetarySim& s, const PaneView& pane, const ViewPixels& px, int body, FramePoint at) {
    c.setFillStyle(FillStyle::solid);
    c.setFillColor(s.FillColour[body]);
    c.circle(at.x, at.y, DiscSizes(px, pane.sizes)[body], s.MarkerLineColour);
    c.setFillStyle(FillStyle::transparent);
    c.circle(at.x, at.y, RingSizes(px, pane.sizes)[body], s.MarkerLineColour);
    c.setFillStyle(FillStyle::solid);
}

void DrawPlaceMark(Canvas& c, const PlanetarySim& s, const PaneView& pane, const ViewPixels& px, int body, FramePoint at) {
    c.setFillStyle(FillStyle::solid);
    c.setFillColor(s.MarkColour[body]);
    // The disc is outlined in its own colour, so only the ring shows the separate ring colour.
    c.circle(at.x, at.y, DiscSizes(px, pane.sizes)[body], s.MarkColour[body]);
    c.setFillStyle(FillStyle::transparent);
    c.circle(at.x, at.y, RingSizes(px, pane.sizes)[body], s.MarkRingColour);
    c.setFillStyle(FillStyle::solid);
}

}  // namespace planetsystem
