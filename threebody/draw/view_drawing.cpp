// The drawing operations of ViewFigure: the full redraw, the step, the time mark, the ending
// and the osculating orbits of a start or pause.

#include <array>

#include "common/draw/star_field.h"
#include "threebody/draw/view_figure.h"

namespace threebody {

namespace {

using tessmoor::Canvas;
using tessmoor::DrawMode;
using tessmoor::FillStyle;

// The colour of the dashed start circle drawn around the light star.
constexpr tessmoor::Color kStartCircleColor = tessmoor::rgb(255, 0, 0);

// Puts the canvas into known settings before a full redraw, whatever earlier exclusive-or or trace
// drawing left: pixel units, copy mode, a solid 1-pixel pen, and the state's pen and sky colours.
void PrepareForRedraw(Canvas& c, const ThreeBodyState& s) {
    c.setScalePixels();
    c.setDrawMode(DrawMode::copy);
    c.setPenWidth(1);
    c.setPenStyle(tessmoor::PenStyle::solid);
    c.setForeColor(s.PenColor);
    c.setBackColor(s.SkyColor);
}

// Returns to copy mode, pen width 1 and solid fill after exclusive-or drawing; pen style and
// colours are left as they are.
void LeaveCopyMode(Canvas& c) {
    c.setDrawMode(DrawMode::copy);
    c.setPenWidth(1);
    c.setFillStyle(FillStyle::solid);
}

}  // namespace

// Maps each pane's three bodies, taken in that pane's frame, to pixels through the pane's mapping.
// Only Now is written; callers copy Now into Before first when they need the old place.
void ViewFigure::ComputePositionsNow(const ThreeBodyState& s) {
    for (int i = 0; i < PaneCount(); ++i) {
        const FrameBodies bodies = BodiesInFrame(s, FrameOf(i));
        const PaneMapping m = Mapping(i);
        PanePositions& p = positions_[static_cast<std::size_t>(i)];
        p.Heavy.Now = m.ToPixel(bodies.Heavy.x, bodies.Heavy.y);
        p.Light.Now = m.ToPixel(bodies.Light.x, bodies.Light.y);
        p.Planet.Now = m.ToPixel(bodies.Planet.x, bodies.Planet.y);
    }
}

// Draws the markers at Before or Now in the canvas's current mode; in exclusive-or a second
// identical call erases the first. In a star's frame only the other star moves, since the origin
// star is the fixed marker. The planet is drawn in every frame.
void ViewFigure::DrawMovingMarkers(Canvas& c, const ThreeBodyState& s, int pane, bool before,
                                   tessmoor::Color lineColor) const {
    const PanePositions& p = Positions(pane);
    const PixelPoint heavy = before ? p.Heavy.Before : p.Heavy.Now;
    const PixelPoint light = before ? p.Light.Before : p.Light.Now;
    const PixelPoint planet = before ? p.Planet.Before : p.Planet.Now;
    switch (FrameOf(pane)) {
    case PaneFrame::Centre:
        c.line(heavy.X, heavy.Y, light.X, light.Y, lineColor);
        DrawStarSymbol(c, s, heavy, geometry_.Rays);
        DrawLightStarBody(c, s, light);
        break;
    case PaneFrame::Heavy: DrawLightStarBody(c, s, light); break;
    case PaneFrame::Light: DrawStarSymbol(c, s, heavy, geometry_.Rays); break;
    }
    DrawPlanetMarker(c, s, planet, Pixels().PlanetDiscRadius, Pixels().PlanetRingRadius);
}

// Erases the markers at Now by drawing them again in exclusive-or. The binary line uses the colour
// stored when it was put down, so it cancels exactly.
void ViewFigure::LiftMarkers(const ThreeBodyState& s, int pane) {
    Canvas& c = Pane(pane);
    c.setDrawMode(DrawMode::exclusiveOr);
    c.setPenWidth(1);
    DrawMovingMarkers(c, s, pane, false, Positions(pane).BinaryLineColor);
    LeaveCopyMode(c);
}

// Draws the markers at Now in the current star trace colour, and records that colour for the next
// lift.
void ViewFigure::PutMarkers(const ThreeBodyState& s, int pane) {
    Canvas& c = Pane(pane);
    c.setDrawMode(DrawMode::exclusiveOr);
    c.setPenWidth(1);
    DrawMovingMarkers(c, s, pane, false, s.StarTraceColor);
    positions_[static_cast<std::size_t>(pane)].BinaryLineColor = s.StarTraceColor;
    LeaveCopyMode(c);
}

// Draws sky-filled discs outlined in the star trace colour at the positions now, plus the planet's
// mark, in the canvas's current mode. DrawTimeMark calls it between lifting and putting the
// markers, so the markers stay on top.
void ViewFigure::DrawTimeMarkShapes(Canvas& c, const ThreeBodyState& s, int pane) const {
    const PanePositions& p = Positions(pane);
    switch (FrameOf(pane)) {
    case PaneFrame::Centre:
        c.line(p.Heavy.Now.X, p.Heavy.Now.Y, p.Light.Now.X, p.Light.Now.Y, s.StarTraceColor);
        DrawDisc(c, p.Light.Now, Pixels().LightDiscRadius, s.SkyColor, s.StarTraceColor);
        DrawDisc(c, p.Heavy.Now, Pixels().HeavyDiscRadius, s.SkyColor, s.StarTraceColor);
        break;
    case PaneFrame::Heavy: DrawDisc(c, p.Light.Now, Pixels().LightDiscRadius, s.SkyColor, s.StarTraceColor); break;
    case PaneFrame::Light: DrawDisc(c, p.Heavy.Now, Pixels().HeavyDiscRadius, s.SkyColor, s.StarTraceColor); break;
    }
    DrawPlanetTimeMark(c, s, Pixels(), p.Planet.Now);
}

// The gap is 0 when AxisGapOf gives none, so the axes then cross at the origin.
void ViewFigure::DrawAxes(Canvas& c, const ThreeBodyState& s, int pane) const {
    const double w = geometry_.Picture.Width, h = geometry_.Picture.Height;
    const PixelPoint o = geometry_.PaneOrigin[static_cast<std::size_t>(pane)];
    const double cx = o.X, cy = o.Y;
    DrawAxesWithGap(c, w, h, cx, cy, AxisGapOf(s, pane).value_or(0));
}

// The star fixed at the pane's origin, in exclusive-or. Its rays come from the current heavy disc
// radius, not from the stored rays. A centre-of-mass pane has no fixed marker.
void ViewFigure::DrawFixedMarker(Canvas& c, const ThreeBodyState& s, int pane) const {
    const PixelPoint origin = geometry_.PaneOrigin[static_cast<std::size_t>(pane)];
    c.setDrawMode(DrawMode::exclusiveOr);
    switch (FrameOf(pane)) {
    case PaneFrame::Heavy: DrawStarSymbol(c, s, origin, RaysForHeavyDisc(Pixels().HeavyDiscRadius)); break;
    case PaneFrame::Light: DrawLightStarBody(c, s, origin); break;
    case PaneFrame::Centre: break;
    }
    LeaveCopyMode(c);
}

// In copy mode, a centre-of-mass pane draws both stars' orbits about the centre of mass; a star's
// pane draws the binary orbit in that frame.
void ViewFigure::DrawStarsOrbit(Canvas& c, const ThreeBodyState& s, int pane) const {
    c.setDrawMode(DrawMode::copy);
    const PaneFrame frame = FrameOf(pane);
    if (frame == PaneFrame::Centre) {
        DrawStarOrbitsAboutCM(c, s, Mapping(pane));
    } else {
        DrawBinaryOrbit(c, s, Mapping(pane), frame);
    }
}

// Draws nothing when OsculatingArguments gives none (centre of mass, or a light share of 0.01 or
// less). It always draws into the pane's own canvas.
void ViewFigure::DrawPaneOsculatingOrbit(const ThreeBodyState& s, int pane) {
    if (const auto planet = OsculatingArguments(s, FrameOf(pane))) {
        DrawOsculatingOrbit(Pane(pane), s, Pixels(), Mapping(pane), ConicStyleOf(pane), *planet);
    }
}

void ViewFigure::DrawStartFigures(Canvas& c, const ThreeBodyState& s, int pane) const {
    c.setDrawMode(DrawMode::copy);
    // The dashed circle around the light star is drawn only for mass ratios below 0.25; the pen is
    // set back to solid afterwards.
    if (s.MassRatio < 0.25) {
        c.setPenStyle(tessmoor::PenStyle::dashed);
        DrawRing(c, Positions(pane).Light.Now, geometry_.StartCircleRadius, kStartCircleColor);
        c.setPenStyle(tessmoor::PenStyle::solid);
    }
    if (TimeMarksShown(s)) DrawTimeMarkShapes(c, s, pane);
    c.setFillStyle(FillStyle::solid);
}

// Without the stars flag the panes are only cleared. With it, one star field covers all panes, its
// pair count taken from the picture width in twips and the screen width, and its places drawn from
// random_.
void ViewFigure::ClearPanes(const ThreeBodyState& s) {
    const std::span<Canvas* const> pictures(panes_.data(), static_cast<std::size_t>(PaneCount()));
    if (!IsSet(s.StarsFlag)) {
        for (Canvas* c : pictures) c->clear();
        return;
    }
    const double width = geometry_.Picture.Width;
    DrawStarField(pictures, width, geometry_.Picture.Height,
                  tessmoor::StarPairsFor(width * Pane(0).twipsPerPixelX(), s.ScreenWidth), random_);
}

// Every pane is prepared, then cleared together, before any pane is drawn, because the star field
// spans all panes.
void ViewFigure::RedrawView(const ThreeBodyState& s) {
    for (int i = 0; i < PaneCount(); ++i) PrepareForRedraw(Pane(i), s);
    ClearPanes(s);
    ComputePositionsNow(s);
    bool firstBold = true;
    for (int i = 0; i < PaneCount(); ++i) {
        Canvas& c = Pane(i);
        PanePositions& p = positions_[static_cast<std::size_t>(i)];
        // Before is set to Now so that the first step's exclusive-or erase hits the markers this
        // redraw puts down.
        p.Heavy.Before = p.Heavy.Now;
        p.Light.Before = p.Light.Now;
        p.Planet.Before = p.Planet.Now;
        const std::string title = PaneTitle(s, i);
        c.setDrawMode(DrawMode::copy);
        DrawAxes(c, s, i);
        DrawFixedMarker(c, s, i);
        // The heavy-star panes' title box covers their orbit where the two meet; the other
        // panes' orbit runs over their box.
        if (FrameOf(i) == PaneFrame::Heavy) {
            DrawStarsOrbit(c, s, i);
            // firstBold carries pane 0's bold decision to pane 1, so pane 0 must be drawn first.
            DrawTitleBox(c, s, i, title, firstBold);
        } else {
            DrawTitleBox(c, s, i, title, firstBold);
            DrawStarsOrbit(c, s, i);
        }
        if (IsSet(s.OsculOrbitsFlag)) {
            // The heavy + light window draws both panes' conics with its first pane, so the
            // light pane's curve lies under that pane's axes and title.
            if (row_.Index != view::HelGeo) {
                DrawPaneOsculatingOrbit(s, i);
            } else if (i == 0) {
                for (int k = 0; k < PaneCount(); ++k) DrawPaneOsculatingOrbit(s, k);
            }
        }
        // Only before the first tick, when the run has not yet stepped.
        if (s.TickCount == 0) DrawStartFigures(c, s, i);
        // Markers go down last, so they lie over everything drawn in copy mode.
        PutMarkers(s, i);
    }
}

void ViewFigure::DrawStep(const ThreeBodyState& s, AuxReach reach) {
    // Both position entries are shifted, even the unused second one of a single-pane window.
    for (PanePositions& p : positions_) {
        p.Heavy.Before = p.Heavy.Now;
        p.Light.Before = p.Light.Now;
        p.Planet.Before = p.Planet.Now;
    }
    // The magnified windows' previous planet places are saved before MapPlanet overwrites the
    // current ones.
    Pixels().LightWinPlanetPrev = Pixels().LightWinPlanet;
    Pixels().HeavyWinPlanetPrev = Pixels().HeavyWinPlanet;
    ComputePositionsNow(s);
    magnified_.MapPlanet(s);
    for (int i = 0; i < PaneCount(); ++i) {
        Canvas& c = Pane(i);
        const PanePositions& p = Positions(i);
        c.setDrawMode(DrawMode::exclusiveOr);
        c.setPenWidth(1);
        // Erases the old markers at Before, in the line colour they were drawn with.
        DrawMovingMarkers(c, s, i, true, p.BinaryLineColor);
        if (IsSet(s.TracesFlag)) {
            c.setDrawMode(DrawMode::copy);
            c.setPenWidth(s.TraceWidth);
            const PaneFrame frame = FrameOf(i);
            const auto trace = [&c](const BodyPixels& b, tessmoor::Color color) {
                c.line(b.Before.X, b.Before.Y, b.Now.X, b.Now.Y, color);
            };
            // The star at a pane's origin does not move in that frame, so it gets no trace.
            if (frame != PaneFrame::Heavy) trace(p.Heavy, s.HeavyTraceColor);
            if (frame != PaneFrame::Light) trace(p.Light, s.StarTraceColor);
            trace(p.Planet, s.PlanetTraceColor);
        }
        // New markers go down after the trace segments, so they lie on top.
        PutMarkers(s, i);
    }
    // Each magnified window steps only when the caller's reach includes it.
    if (reach.Light) magnified_.StepLightStarWindow(s);
    if (reach.Heavy) magnified_.StepHeavyStarWindow(s);
}

void ViewFigure::DrawTimeMark(const ThreeBodyState& s, AuxReach reach) {
    for (int i = 0; i < PaneCount(); ++i) {
        PanePositions& p = positions_[static_cast<std::size_t>(i)];
        // Nothing moves at a mark, so Before equals Now and the lift and put act at one place.
        p.Heavy.Before = p.Heavy.Now;
        p.Light.Before = p.Light.Now;
        p.Planet.Before = p.Planet.Now;
        LiftMarkers(s, i);
        DrawTimeMarkShapes(Pane(i), s, i);
        PutMarkers(s, i);
    }
    // The magnified previous planet places are brought level with the current ones before those
    // windows draw their marks.
    Pixels().LightWinPlanetPrev = Pixels().LightWinPlanet;
    Pixels().HeavyWinPlanetPrev = Pixels().HeavyWinPlanet;
    if (reach.Light) magnified_.DrawTimeMark(s, AuxStar::Light);
    if (reach.Heavy) magnified_.DrawTimeMark(s, AuxStar::Heavy);
}

void ViewFigure::DrawRunEnding(const ThreeBodyState& s, AuxReach reach) {
    const std::string message = EndingMessage(s);
    for (int i = 0; i < PaneCount(); ++i) {
        Canvas& c = Pane(i);
        const PixelPoint planet = Positions(i).Planet.Now;
        // Copy mode again, so the ending is drawn over the exclusive-or marker instead of
        // cancelling it.
        LeaveCopyMode(c);
        if (!IsSet(s.BrightPointFlag)) DrawRing(c, planet, Pixels().PlanetRingRadius, s.PenColor);
        DrawDisc(c, planet, Pixels().PlanetDiscRadius, s.HitColor, EndingDiscOutline(s));
        const TextStrip strip = EndingStrip(c, i);
        // The strip is filled with the sky colour across the full picture width, hiding the title
        // before the message is printed.
        c.box(0, strip.Top, geometry_.Picture.Width, strip.Bottom, tessmoor::BoxFill::filled, s.SkyColor);
        c.setForeColor(s.PenColor);
        c.setCurrentPosition(strip.TextX, strip.TextY);
        c.print(message);
    }
    // A fall onto the light star is checked first; an escape marks no magnified window.
    if (IsSet(s.HitFlags[hit::LightStar])) {
        if (reach.Light) magnified_.DrawHitMark(s, AuxStar::Light, EndingDiscOutline(s));
    } else if (IsSet(s.HitFlags[hit::HeavyStar])) {
        if (reach.Heavy) magnified_.DrawHitMark(s, AuxStar::Heavy, EndingDiscOutline(s));
    }
}

void ViewFigure::DrawRunToggleOrbits(const ThreeBodyState& s, AuxReach reach) {
    if (!IsSet(s.OsculOrbitsFlag)) return;
    // Light-star panes are served before heavy-star panes. Centre-of-mass panes never match, and
    // panes without arguments are skipped.
    for (const PaneFrame frame : {PaneFrame::Light, PaneFrame::Heavy}) {
        for (int i = 0; i < PaneCount(); ++i) {
            if (FrameOf(i) != frame || !OsculatingArguments(s, frame)) continue;
            // The conic starts at the planet, inside its exclusive-or marker.
            LiftMarkers(s, i);
            DrawPaneOsculatingOrbit(s, i);
            PutMarkers(s, i);
        }
    }
    // Only a single-pane window also draws in the magnified windows.
    if (!OrbitsReachAuxWindows()) return;
    if (reach.Light) magnified_.DrawCurrentOsculatingOrbit(s, AuxStar::Light);
    if (reach.Heavy) magnified_.DrawCurrentOsculatingOrbit(s, AuxStar::Heavy);
}

}  // namespace threebody
