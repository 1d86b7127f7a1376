/*
 * Draws a view picture from the current and previous point pairs that ViewPixels keeps for its
 * frame. Markers are drawn in exclusive-or mode, so drawing one twice at a point removes it.
 * Traces and marks go down in copy mode, so the step routines erase the old marker, draw the
 * copy-mode parts, and only then draw the new marker. RedrawPane seeds both points of each body
 * and DrawPaneStep shifts current into previous each tick. A merge runs DrawMergeErase, then
 * CompleteMergePixels, then DrawMergeSurvivor.
 */
#include "planetsystem/draw/pane_drawing.h"

#include <cmath>

#include "planetsystem/draw/figures.h"

namespace planetsystem {

using tessmoor::Canvas;
using tessmoor::DrawMode;
using tessmoor::FillStyle;

namespace {

constexpr tessmoor::Color kAxisTeal = tessmoor::rgb(0, 128, 128);

// The first planet the picture moves: planet 1 rests at the origin of a geocentric picture.
int FirstMovingPlanet(const PaneView& pane) { return pane.frame == Frame::Geo ? 2 : 1; }

// Leaves copy mode set, so a caller that draws markers afterwards must set exclusive-or again.
void TraceSegment(Canvas& c, const PlanetarySim& s, FramePoint from, FramePoint to, tessmoor::Color colour) {
    c.setDrawMode(DrawMode::copy);
    c.setPenWidth(s.TraceWidth);
    c.line(from.x, from.y, to.x, to.y, colour);
    c.setPenWidth(1);
}

// The star's marker where it moves: the star symbol in its own colours.
void StarMarker(Canvas& c, const PlanetarySim& s, const PaneView& pane, const ViewPixels& px, FramePoint at) {
    DrawMovingStar(c, pane, px, at, s.FillColour[0], s.MarkerLineColour);
}

}  // namespace

void DrawTitle(Canvas& c, const PlanetarySim& s, const std::string& title) {
    c.setDrawMode(DrawMode::copy);
    c.setFillStyle(FillStyle::solid);
    c.setFillColor(s.SkyColour);
    c.box(0, 0, c.textWidth(title) + 3, c.textHeight(title) + 3, tessmoor::BoxFill::outline, s.SkyColour);
    c.setCurrentPosition(3, 0);
    c.setForeColor(s.DrawingColour);
    c.print(title);
}

void DrawPaneOrbits(Canvas& c, const PlanetarySim& s, const PaneView& pane, const ViewGeometry& g,
                    const OrbitPicture& base) {
    // Geocentric pictures get no orbits, and an OrbitLimit of 0 turns them off.
    if (pane.frame == Frame::Geo || pane.OrbitLimit <= 0) return;
    // Pictures with this flag draw no orbits beyond 1000 pixels per AU.
    if (pane.OrbitsOnlyUpToScale1000 && pane.Scale > 1000) return;
    OrbitPicture pic = base;
    pic.originX = pane.OriginX;
    pic.originY = pane.OriginY;
    pic.scale = pane.Scale;
    pic.width = g.PaneWidth;
    pic.height = g.PaneHeight;
    pic.maxSemiMajor = pane.OrbitLimit;
    const double m0 = s.BodyMass[0];
    const PhasePoint& star = s.BodyState[0];
    for (int i = 1; i <= s.PlanetCount; ++i) {
        const PhasePoint& b = s.BodyState[i];
        if (pane.frame == Frame::Helio) {
            // Relative velocity over sqrt(M + m): the conic about the star.
            const float root = static_cast<float>(std::sqrt(m0 + s.BodyMass[i]));
            DrawOsculatingOrbit(c, pic, s.HelioPosition[i].x, s.HelioPosition[i].y, (b.vx - star.vx) / root,
                                (b.vy - star.vy) / root);
        } else {
            // (1 + m/M)/sqrt(M): the planet's orbit about the centre of mass of it and the star.
            const float factor = static_cast<float>((1 + s.BodyMass[i] / m0) / std::sqrt(m0));
            DrawOsculatingOrbit(c, pic, static_cast<float>(b.x), static_cast<float>(b.y),
                                static_cast<float>(b.vx * factor), static_cast<float>(b.vy * factor));
        }
    }
}

void RedrawPane(Canvas& c, const PlanetarySim& s, const PaneView& pane, ViewPixels& px, const ViewGeometry& g, const std::string& title,
                const OrbitPicture& style) {
    c.setDrawMode(DrawMode::copy);
    c.setPenWidth(1);
    c.line(0.02 * g.PaneWidth, pane.OriginY, 0.98 * g.PaneWidth, pane.OriginY, kAxisTeal);
    c.line(pane.OriginX, 0.02 * g.PaneHeight, pane.OriginX, 0.98 * g.PaneHeight, kAxisTeal);
    // The heliocentric star is drawn once in copy mode, so the tick's exclusive-or drawing never
    // erases it.
    if (pane.frame == Frame::Helio) DrawFixedStar(c, s, pane, px, pane.OriginX, pane.OriginY);
    DrawTitle(c, s, title);
    if (IsSet(s.OsculOrbitsFlag)) DrawPaneOrbits(c, s, pane, g, style);

    c.setPenStyle(tessmoor::PenStyle::solid);
    c.setDrawMode(DrawMode::copy);
    c.setFillStyle(FillStyle::solid);
    // Both slots get the current point so that the next step's erase finds each marker where it
    // was drawn.
    auto& points = ScreenPointsOf(px, pane.frame);
    const bool atStart = s.TickCounter == 0;
    for (int i = 0; i <= s.PlanetCount; ++i) {
        FramePoint p = MapToPixels(pane, FramePosition(s, pane.frame, i));
        // Planet 1 is pinned to the geocentric origin instead of being mapped.
        if (pane.frame == Frame::Geo && i == 1) p = {static_cast<float>(pane.OriginX), static_cast<float>(pane.OriginY)};
        points[i][0] = p;
        points[i][1] = p;
    }
    // Start marks are drawn only at tick 0. In the centre-of-mass frame the star gets a place
    // mark; in a geocentric picture, when StarStartMark is set and the star is inside, it gets the
    // star symbol in mark colours; the heliocentric star gets none. Geocentric planets must be
    // inside and numbered 2 or above; in other frames every planet is marked.
    if (atStart) {
        for (int i = 0; i <= s.PlanetCount; ++i) {
            const FramePoint p = points[i][0];
            if (i == 0) {
                if (pane.frame == Frame::Center) DrawPlaceMark(c, s, pane, px, 0, p);
                if (pane.frame == Frame::Geo && pane.StarStartMark && g.Bounds.Contains(p))
                    DrawMovingStar(c, pane, px, p, s.MarkColour[0], s.MarkRingColour);
            } else if (pane.frame != Frame::Geo || (i >= 2 && g.Bounds.Contains(p))) {
                DrawPlaceMark(c, s, pane, px, i, p);
            }
        }
    }
    // The exclusive-or markers come last, so they sit over every copy-mode mark and the next step
    // can erase them.
    c.setDrawMode(DrawMode::exclusiveOr);
    if (pane.frame != Frame::Helio && (pane.frame == Frame::Center || g.Bounds.Contains(points[0][0])))
        StarMarker(c, s, pane, px, points[0][0]);
    for (int i = 1; i <= s.PlanetCount; ++i) {
        if (pane.frame != Frame::Geo || g.Bounds.Contains(points[i][0])) DrawMarker(c, s, pane, px, i, points[i][0]);
    }
}

void DrawPaneStep(Canvas& c, const PlanetarySim& s, const PaneView& pane, ViewPixels& px, const ViewGeometry& g) {
    auto& points = ScreenPointsOf(px, pane.frame);
    const int n = s.PlanetCount;
    const bool traces = IsSet(s.TracesFlag);
    // The star moves in the centre-of-mass and geocentric frames: it is erased at its previous
    // point, traced, and redrawn at the new point, all only when the previous point is inside.
    if (pane.frame != Frame::Helio) {
        ScreenPoints& star = points[0];
        star[1] = star[0];
        star[0] = MapToPixels(pane, FramePosition(s, pane.frame, 0));
        c.setDrawMode(DrawMode::exclusiveOr);
        if (g.Bounds.Contains(star[1])) {
            StarMarker(c, s, pane, px, star[1]);
            if (traces) {
                TraceSegment(c, s, star[1], star[0], s.TraceColour[0]);
                c.setDrawMode(DrawMode::exclusiveOr);
            }
            StarMarker(c, s, pane, px, star[0]);
        }
    }
    const int first = FirstMovingPlanet(pane);
    c.setDrawMode(DrawMode::exclusiveOr);
    // In a heliocentric picture the star's points are shifted too, keeping them current although
    // its symbol stays fixed. A geocentric picture skips planet 1, which keeps the origin.
    for (int i = pane.frame == Frame::Helio ? 0 : first; i <= n; ++i) {
        points[i][1] = points[i][0];
        points[i][0] = MapToPixels(pane, FramePosition(s, pane.frame, i));
    }
    // Every old marker is erased before any trace is drawn, so no copy-mode trace lands under a
    // marker still on screen, where a later exclusive-or erase would leave residue.
    for (int i = first; i <= n; ++i)
        if (g.Bounds.Contains(points[i][1])) DrawMarker(c, s, pane, px, i, points[i][1]);
    if (traces) {
        for (int i = first; i <= n; ++i)
            if (g.Bounds.Contains(points[i][1])) TraceSegment(c, s, points[i][1], points[i][0], s.TraceColour[i]);
        c.setDrawMode(DrawMode::exclusiveOr);
    }
    // The new marker is gated on the previous point, the same test that gates the erase.
    for (int i = first; i <= n; ++i)
        if (g.Bounds.Contains(points[i][1])) DrawMarker(c, s, pane, px, i, points[i][0]);
    c.setDrawMode(DrawMode::copy);
}

bool DrawMergeErase(Canvas& c, const PlanetarySim& s, const PaneView& pane, ViewPixels& px, const ViewGeometry& g, bool alwaysJoin) {
    // l is the lower index and may be the star at 0; inside tests only l's current point.
    const int l = s.CollisionLow, h = s.CollisionHigh;
    auto& points = ScreenPointsOf(px, pane.frame);
    const bool inside = g.Bounds.Contains(points[l][0]);
    const auto& disc = DiscSizes(px, pane.sizes);
    const auto& ring = RingSizes(px, pane.sizes);
    if (inside) {
        c.setDrawMode(DrawMode::exclusiveOr);
        c.setFillStyle(FillStyle::solid);
        // The heliocentric star is fixed and drawn in copy mode, so there is nothing of it to
        // erase.
        if (l == 0) {
            if (pane.frame != Frame::Helio) StarMarker(c, s, pane, px, points[0][0]);
        } else {
            c.setFillColor(s.FillColour[l]);
            c.circle(points[l][0].x, points[l][0].y, disc[l], s.MarkerLineColour);
        }
        c.setFillStyle(FillStyle::solid);
        c.setFillColor(s.FillColour[h]);
        c.circle(points[h][0].x, points[h][0].y, disc[h], s.MarkerLineColour);
        c.setFillStyle(FillStyle::transparent);
        if (l > 0) c.circle(points[l][0].x, points[l][0].y, ring[l], s.MarkerLineColour);
        c.circle(points[h][0].x, points[h][0].y, ring[h], s.MarkerLineColour);
        c.setFillStyle(FillStyle::solid);
    }
    // h's current point is left alone because CompleteMergePixels removes h next. Both traces end
    // at l's new point.
    if (inside || alwaysJoin) {
        points[l][1] = points[l][0];
        points[h][1] = points[h][0];
        points[l][0] = MapToPixels(pane, FramePosition(s, pane.frame, l));
        if (pane.frame == Frame::Geo && l == 1)
            points[l][0] = {static_cast<float>(pane.OriginX), static_cast<float>(pane.OriginY)};
        // No traces for the heliocentric star, which never moves in that picture.
        if (IsSet(s.TracesFlag) && (pane.frame != Frame::Helio || l > 0)) {
            TraceSegment(c, s, points[l][1], points[l][0], s.TraceColour[l]);
            TraceSegment(c, s, points[h][1], points[l][0], s.TraceColour[h]);
        }
    }
    return inside;
}

void DrawMergeSurvivor(Canvas& c, const PlanetarySim& s, const PaneView& pane, ViewPixels& px, const ViewGeometry& g, int l) {
    auto& points = ScreenPointsOf(px, pane.frame);
    // The survivor is drawn only when l's current point, already moved by DrawMergeErase, is
    // inside the bounds.
    if (!g.Bounds.Contains(points[l][0])) return;
    c.setDrawMode(DrawMode::exclusiveOr);
    if (l == 0) {
        if (pane.frame != Frame::Helio) StarMarker(c, s, pane, px, points[0][0]);
    } else {
        DrawMarker(c, s, pane, px, l, points[l][0]);
    }
    c.setDrawMode(DrawMode::copy);
}

void StampTimeMarks(Canvas& c, const PlanetarySim& s, const PaneView& pane, ViewPixels& px, const ViewGeometry& g) {
    auto& points = ScreenPointsOf(px, pane.frame);
    // For one body: erase the marker at its previous point, stamp the copy-mode place mark at the
    // new point, then redraw the marker over it, so the next erase leaves the mark behind. A body
    // whose previous point is outside gets nothing.
    const auto stamp = [&](int i) {
        points[i][1] = points[i][0];
        points[i][0] = MapToPixels(pane, FramePosition(s, pane.frame, i));
        if (!g.Bounds.Contains(points[i][1])) return;
        c.setDrawMode(DrawMode::exclusiveOr);
        DrawMarker(c, s, pane, px, i, points[i][1]);
        c.setDrawMode(DrawMode::copy);
        DrawPlaceMark(c, s, pane, px, i, points[i][0]);
        c.setDrawMode(DrawMode::exclusiveOr);
        DrawMarker(c, s, pane, px, i, points[i][0]);
    };
    switch (pane.frame) {
        case Frame::Helio:
            for (int i = 1; i <= s.PlanetCount; ++i) stamp(i);
            break;
        case Frame::Center:
            for (int i = 0; i <= s.PlanetCount; ++i) stamp(i);
            break;
        // The geocentric star's time mark is the star symbol in mark colours. Planet 1 gets none
        // and stays at the origin.
        case Frame::Geo: {
            ScreenPoints& star = points[0];
            star[1] = star[0];
            star[0] = MapToPixels(pane, FramePosition(s, pane.frame, 0));
            if (g.Bounds.Contains(star[1])) {
                c.setDrawMode(DrawMode::exclusiveOr);
                StarMarker(c, s, pane, px, star[1]);
                c.setDrawMode(DrawMode::copy);
                DrawMovingStar(c, pane, px, star[0], s.MarkColour[0], s.MarkRingColour);
                c.setDrawMode(DrawMode::exclusiveOr);
                StarMarker(c, s, pane, px, star[0]);
            }
            for (int i = 2; i <= s.PlanetCount; ++i) stamp(i);
            break;
        }
    }
    c.setDrawMode(DrawMode::copy);
}

void DrawMessageLine(Canvas& c, const PlanetarySim& s, const ViewGeometry& g, const std::string& text) {
    c.setDrawMode(DrawMode::copy);
    c.setFillStyle(FillStyle::solid);
    c.setFillColor(s.SkyColour);
    // A band from y 15 to 30 across the pane, below the title box, with the text at (3, 16).
    c.box(0, 15, g.PaneWidth, 30, tessmoor::BoxFill::outline, s.SkyColour);
    c.setCurrentPosition(3, 16);
    c.setForeColor(s.DrawingColour);
    c.print(text);
}

}  // namespace planetsystem

