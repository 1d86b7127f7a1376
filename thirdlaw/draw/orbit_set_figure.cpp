/*
 * Draws an orbit-set window onto a tessmoor Canvas. DrawOrbitSetBackground clears the picture or
 * fills it with stars, fits the geometry, then draws the sun, the axes and optionally the
 * predicted orbits. DrawSetupFigures places the markers at the starts and draws rings and velocity
 * arrows. OrbitSetPicture's callbacks then move the markers on each tick. Moving markers are
 * exclusive-or figures, so each is removed by drawing it again with the same style at the same
 * place. OrbitSetScene carries the last drawn positions and MarkersShown between calls, and every
 * erase relies on them matching what is on the canvas.
 */
#include "thirdlaw/draw/orbit_set_figure.h"

#include "common/core/numbers.h"

#include <cmath>


namespace thirdlaw {

using tessmoor::roundToInt16;
using tessmoor::Canvas;
using tessmoor::CanvasPoint;
using tessmoor::Color;
using tessmoor::DrawMode;
using tessmoor::FillStyle;

namespace {

// The disc is filled with the background colour, so everything inside the planet radius at a start
// is covered and only the outline shows.
void Ring(Canvas& c, const OrbitSetScene& s, PixelPos at) {
    c.setFillStyle(FillStyle::solid);
    c.setFillColor(s.Palette.Background);
    c.circle(at.x, at.y, s.Geometry.PlanetRadius, s.Palette.Outline);
}

void Disc(Canvas& c, PixelPos at, int radius, Color fill, Color outline) {
    c.setFillStyle(FillStyle::solid);
    c.setFillColor(fill);
    c.circle(at.x, at.y, radius, outline);
}

void HollowRing(Canvas& c, PixelPos at, int radius, Color outline) {
    // A transparent fill leaves the picture inside untouched, so only the outline is drawn.
    c.setFillStyle(FillStyle::transparent);
    c.circle(at.x, at.y, radius, outline);
}

// A marker in the exclusive-or pen (the caller sets it): a disc and, in the sequential windows
// with the bright point off, its ring.
void Marker(Canvas& c, const OrbitSetScene& s, PixelPos at, Color fill) {
    Disc(c, at, s.Style.Radius, fill, s.Palette.Outline);
    if (s.Style.Rings) HollowRing(c, at, s.Geometry.PlanetRadius, s.Palette.Outline);
}

// The copy pen is restored on exit, so callers may draw lasting figures right after. Removal works
// only if the style and fills are unchanged since the drawing call.
void MarkersAt(Canvas& c, const OrbitSetScene& s, const std::vector<PixelPos>& bodies, PixelPos reference) {
    c.setDrawMode(DrawMode::exclusiveOr);
    for (PixelPos p : bodies) Marker(c, s, p, s.BodyFill);
    Marker(c, s, reference, s.ReferenceFill);
    c.setDrawMode(DrawMode::copy);
}

// tip = (X + vx s, Y - vy s); the head's base L back along the unit direction u (single
// precision), the barbs W_h to either side of it.
void VelocityArrow(Canvas& c, const OrbitSetScene& s, PixelPos at, double vx, double vy) {
    const OrbitSetGeometry& g = s.Geometry;
    // Screen y grows downward, so the vertical speed is subtracted. Example: at (100,100), v =
    // (3,4) and ArrowScale 10 put the tip at (130,60).
    const std::int16_t tipX = roundToInt16(at.x + vx * g.ArrowScale), tipY = roundToInt16(at.y - vy * g.ArrowScale);
    const double speed = std::sqrt(vx * vx + vy * vy);
    const float ux = static_cast<float>(vx / speed), uy = static_cast<float>(vy / speed);
    // The base lies L back from the tip; with the y flip its y is added. For u = (0.6,0.8) and L =
    // 6 it is (126.4, 64.8), rounded to (126,65).
    const std::int16_t bx = roundToInt16(tipX - g.ArrowHead * ux), by = roundToInt16(tipY + g.ArrowHead * uy);
    // (uy, ux) is perpendicular to the screen direction (ux, -uy). With W_h = 2 the first barb
    // ends at (124.4, 63.8), rounded to (124,64).
    const std::int16_t b1x = roundToInt16(bx - g.ArrowHalfWidth * uy), b1y = roundToInt16(by - g.ArrowHalfWidth * ux);
    const Color color = s.Palette.SunOutline;
    c.line(at.x, at.y, tipX, tipY, color);
    c.line(tipX, tipY, b1x, b1y, color);
    // The second barb is the first one reflected through the base point: 2·(126,65) - (124,64) =
    // (128,66).
    c.line(tipX, tipY, 2 * bx - b1x, 2 * by - b1y, color);
}

// The start velocity of a body or of the reference body as the picture shows it.
void StartArrow(Canvas& c, const OrbitSetScene& s, PixelPos at, double speed) {
    // Starts lie on the line of apses: left of the sun in landscape, above it in portrait. The
    // start velocity is therefore vertical in landscape and horizontal in portrait.
    if (s.Geometry.Landscape) {
        VelocityArrow(c, s, at, 0, speed);
    } else {
        VelocityArrow(c, s, at, speed, 0);
    }
}

void Trace(Canvas& c, PixelPos from, PixelPos to, Color color) { c.line(from.x, from.y, to.x, to.y, color); }
}  // namespace

PixelPos ScreenPointOf(const OrbitSetGeometry& g, double x, double y) {
    // The model's y axis points up and the screen's down. Example: Cx = 320, Cy = 240, S = 100
    // maps (1.5, -0.5) to (470, 290).
    return {roundToInt16(g.Cx + x * g.S), roundToInt16(g.Cy - y * g.S)};
}

void ApplySkyColors(OrbitSetScene& scene, bool darkSky) {
    // The palette is set first because ApplyMarkerStyle reads the marker fills from it.
    scene.Palette = PaletteOf(scene.Kind, darkSky);
    ApplyMarkerStyle(scene);
}

void ApplyMarkerStyle(OrbitSetScene& scene) {
    const bool bright = tessmoor::IsSet(scene.BrightPointFlag);
    // The radius depends on Geometry.PlanetRadius, so this has to run again whenever the geometry
    // is refitted.
    scene.Style = MarkerStyleOf(scene.Kind, scene.Geometry.PlanetRadius, bright);
    scene.BodyFill = bright ? scene.Palette.BrightPoint : scene.Palette.PlanetMarker;
    scene.ReferenceFill = bright ? scene.Palette.BrightPoint : scene.Palette.ReferenceMarker;
}

void DrawStarField(Canvas& c, std::int64_t pairs, tessmoor::UniformRandom& random) {
    c.clear();
    const double w = c.pixelWidth(), h = c.pixelHeight();
    auto star = [&](int size) {
        // Each star takes five draws in a fixed order (x, y, red, green, blue), so the same
        // generator state yields the same field.
        const double x = w * random.next(), y = h * random.next();
        const int r = roundToInt16(255 * random.next()), g = roundToInt16(255 * random.next()), b = roundToInt16(255 * random.next());
        c.setPenWidth(size);
        c.point(x, y, tessmoor::rgb(r, g, b));
    };
    // The bound is inclusive, so pairs = 0 still draws one pair and a negative count draws none.
    for (std::int64_t i = 0; i <= pairs; ++i) {
        star(2);
        star(1);
    }
    // The pen width set by the last star is put back to 1 for the figures that follow.
    c.setPenWidth(1);
}

void DrawSunAndAxes(Canvas& c, const OrbitSetScene& s) {
    const OrbitSetGeometry& g = s.Geometry;
    c.setDrawMode(DrawMode::copy);
    // The axes are drawn after the disc, so they run across the sun. Each axis spans the full
    // width or height.
    Disc(c, {g.Cx, g.Cy}, g.SunRadius, s.Palette.Sun, s.Palette.SunOutline);
    c.line(g.Cx, 0, g.Cx, c.pixelHeight(), kAxisColor);
    c.line(0, g.Cy, c.pixelWidth(), g.Cy, kAxisColor);
}

void DrawPredictedOrbits(Canvas& c, const OrbitSetScene& s, const OrbitSetRun& run) {
    constexpr int kChords = 500;
    // Theta is summed in single precision, so after 500 steps it is close to 2π but not exactly
    // 2π.
    const float dTheta = static_cast<float>(2 * tessmoor::kPi / kChords);
    const OrbitSetGeometry& g = s.Geometry;
    std::vector<CanvasPoint> points(kChords + 1);
    // r(theta) from the start point, theta the single-precision sum of dTheta.
    auto curve = [&](double r0, auto radiusAt, Color color) {
        float theta = 0;
        const double S = g.S;
        // The first point is put on the line of apses directly, without trigonometry. Theta = 0 is
        // left of the sun in landscape and above it in portrait, matching StartArrow.
        points[0] = g.Landscape ? CanvasPoint{double(roundToInt16(g.Cx - r0 * S)), double(g.Cy)}
                                : CanvasPoint{double(g.Cx), double(roundToInt16(g.Cy - r0 * S))};
        for (int i = 1; i <= kChords; ++i) {
            theta += dTheta;
            const double r = radiusAt(theta);
            points[i] = g.Landscape ? CanvasPoint{double(roundToInt16(g.Cx - S * r * std::cos(theta))),
                                                  double(roundToInt16(g.Cy - S * r * std::sin(theta)))}
                                    : CanvasPoint{double(roundToInt16(g.Cx + S * r * std::sin(theta))),
                                                  double(roundToInt16(g.Cy - S * r * std::cos(theta)))};
        }
        // The buffer of 501 points is reused for every curve, which works because each polyline is
        // drawn before the next curve fills it.
        c.polyline(points, color);
    };
    c.setDrawMode(DrawMode::copy);
    c.setPenWidth(1);
    // The reference circle is r = 1 for every theta. In portrait it is drawn in blue rather than
    // the palette's orbit colour.
    curve(1.0, [](float) { return 1.0; }, g.Landscape ? s.Palette.Orbit : tessmoor::rgb(0, 0, 255));
    const bool cp = StartsAtCommonPoint(run.Kind);
    for (const SetOrbit& o : run.List.Orbits) {
        // The focal equation r = p/(1 + eps cos theta) with the start point at theta = 0: at the
        // perihelion p = (1 + e) r_p; from the common point p = v^2 and eps = |1 - v^2|, negative
        // when the start is the aphelion (v < 1).
        const double p = cp ? o.Speed * o.Speed : (1 + o.Eccentricity) * o.StartDistance;
        // Example from the common point: v = 0.8 gives p = 0.64 and eps = -0.36, so r(0) = 1 is
        // the aphelion. v = 1.2 gives p = 1.44 and eps = 0.44, so r(0) = 1 and r(π) = 2.57. From a
        // perihelion, r(0) = (1+e)r_p/(1+e) = r_p.
        const double eps = cp ? (o.Speed < 1 ? -1.0 : 1.0) * std::abs(1 - o.Speed * o.Speed) : o.Eccentricity;
        curve(o.StartDistance, [&](float theta) { return p / (1 + eps * std::cos(theta)); }, s.Palette.Orbit);
    }
}

void DrawOrbitSetBackground(Canvas& c, OrbitSetScene& scene, const OrbitSetRun& run, bool stars,
                            std::int64_t starPairs, tessmoor::UniformRandom& random) {
    c.setScalePixels();
    c.setDrawMode(DrawMode::copy);
    // The colours are set before clearing, so the clear and the star field use this palette's
    // background.
    c.setBackColor(scene.Palette.Background);
    c.setForeColor(scene.Palette.Text);
    if (stars) {
        DrawStarField(c, starPairs, random);
    } else {
        c.clear();
    }
    // The scale is fitted to the current pixel size, and the marker style is refitted because it
    // follows the new planet radius.
    scene.Geometry = FitOrbitSetScale(scene.Kind, run.List, c.pixelWidth(), c.pixelHeight());
    ApplyMarkerStyle(scene);
    DrawSunAndAxes(c, scene);
    if (tessmoor::IsSet(run.TheorFlag)) DrawPredictedOrbits(c, scene, run);
    // The clear wiped any markers, so the next toggle must draw them rather than erase them.
    scene.MarkersShown = false;
}

void DrawSetupFigures(Canvas& c, OrbitSetScene& scene, const OrbitSetRun& run) {
    // Markers of the run that is left are taken off the picture, which keeps its traces.
    if (scene.MarkersShown) ToggleMarkers(c, scene);
    ApplyMarkerStyle(scene);
    const OrbitSetGeometry& g = scene.Geometry;
    scene.Current.clear();
    for (const tessmoor::KeplerBody& b : run.Bodies) scene.Current.push_back(ScreenPointOf(g, b.x, b.y));
    // Previous equals Current here, so the first frame's trace segment starts exactly at the start
    // point.
    scene.Previous = scene.Current;
    const tessmoor::Vec2 ref = ReferenceStart(run);
    scene.ReferenceCurrent = scene.ReferencePrevious = ScreenPointOf(g, ref.x, ref.y);
    scene.MarkersShown = false;

    const bool sequential = IsSequential(run);
    // Trace colours cycle through the five entries by orbit index; orbit 5 reuses orbit 0's
    // colour.
    if (sequential) scene.RunTrace = scene.Palette.Traces[run.List.CurrentOrbit % 5];
    c.setDrawMode(DrawMode::copy);
    c.setPenWidth(1);
    c.setPenStyle(tessmoor::PenStyle::solid);
    switch (run.Kind) {
    case OrbitSetKind::CPsim: Ring(c, scene, scene.ReferenceCurrent); break;
    case OrbitSetKind::CPseq:
        Ring(c, scene, scene.Current.front());
        Ring(c, scene, scene.ReferenceCurrent);
        // No arrow is drawn at or below speed 0.4 here, or 0.3 in ARseq.
        if (run.List.current().Speed > 0.4) StartArrow(c, scene, scene.Current.front(), run.List.current().Speed);
        break;
    case OrbitSetKind::ARseq:
        Ring(c, scene, scene.Current.front());
        Ring(c, scene, scene.ReferenceCurrent);
        if (run.List.current().Speed > 0.3) StartArrow(c, scene, scene.Current.front(), run.List.current().Speed);
        StartArrow(c, scene, scene.ReferenceCurrent, 1.0);
        break;
    case OrbitSetKind::ARsim:
        for (PixelPos p : scene.Current) Ring(c, scene, p);
        Ring(c, scene, scene.ReferenceCurrent);
        if (sequential) {
            StartArrow(c, scene, scene.Current.front(), run.List.current().Speed);
        } else {
            // Body i is paired with Orbits[i], so Orbits must be in body order and hold at least
            // as many entries as there are bodies.
            for (std::size_t i = 0; i < scene.Current.size(); ++i)
                StartArrow(c, scene, scene.Current[i], run.List.Orbits[i].Speed);
        }
        StartArrow(c, scene, scene.ReferenceCurrent, 1.0);
        break;
    }
    // A window set up while it runs would otherwise have its next frame "remove" markers that
    // were never drawn, leaving ghosts at the starts.
    if (tessmoor::IsSet(run.RunningFlag)) ToggleMarkers(c, scene);
}

void ToggleMarkers(Canvas& c, OrbitSetScene& scene) {
    MarkersAt(c, scene, scene.Current, scene.ReferenceCurrent);
    // Positions are unchanged, so a second call at once erases exactly what the first drew.
    scene.MarkersShown = !scene.MarkersShown;
}

void SwitchBrightPoint(Canvas& c, OrbitSetScene& scene, bool brightPoint) {
    const bool shown = scene.MarkersShown;
    // Markers are removed in the old style before the style changes; exclusive-or erasure only
    // works with the identical shape and fill.
    if (shown) ToggleMarkers(c, scene);
    scene.BrightPointFlag = tessmoor::AsFlag(brightPoint);
    ApplyMarkerStyle(scene);
    if (shown) ToggleMarkers(c, scene);
}

namespace {
void DrawFrame(Canvas& c, OrbitSetScene& s, const OrbitSetRun& run) {
    const OrbitSetGeometry& g = s.Geometry;
    // After the swap, Previous holds the positions drawn last frame, and Current is refilled from
    // the bodies without a new allocation.
    s.Previous.swap(s.Current);
    s.Current.resize(run.Bodies.size());
    for (std::size_t i = 0; i < run.Bodies.size(); ++i) s.Current[i] = ScreenPointOf(g, run.Bodies[i].x, run.Bodies[i].y);
    s.ReferencePrevious = s.ReferenceCurrent;
    const tessmoor::Vec2 ref = ReferencePosition(run);
    s.ReferenceCurrent = ScreenPointOf(g, ref.x, ref.y);

    // This erases the previous markers, which assumes they are on the picture; DrawSetupFigures
    // ensures this for a running window.
    MarkersAt(c, s, s.Previous, s.ReferencePrevious);
    // Traces are drawn between erasing and redrawing, so the new markers sit on top of them.
    // MarkersAt already restored the copy pen.
    if (tessmoor::IsSet(s.TracesFlag)) {
        c.setPenWidth(s.LineWidth);
        if (IsSequential(run)) {
            Trace(c, s.Previous.front(), s.Current.front(), s.RunTrace);
            Trace(c, s.ReferencePrevious, s.ReferenceCurrent, s.Palette.ReferenceTrace);
        } else {
            Trace(c, s.ReferencePrevious, s.ReferenceCurrent, s.Palette.ReferenceTrace);
            for (std::size_t i = 0; i < s.Current.size(); ++i)
                Trace(c, s.Previous[i], s.Current[i], s.Palette.Traces[(i + 1) % 5]);
        }
        c.setPenWidth(1);
    }
    MarkersAt(c, s, s.Current, s.ReferenceCurrent);
    s.MarkersShown = true;
}

// Moves a marker to `to` and stamps a mark of the planet radius under it.
void StampMark(Canvas& c, const OrbitSetScene& s, PixelPos& current, PixelPos& previous, PixelPos to, Color markerFill,
               Color markFill) {
    // The old marker is erased first. Erasing it after the copy disc had been stamped over it
    // would corrupt the disc.
    c.setDrawMode(DrawMode::exclusiveOr);
    Marker(c, s, current, markerFill);
    // Both positions move to the mark, so the next frame's trace starts there and its erase finds
    // the marker it expects.
    current = previous = to;
    c.setDrawMode(DrawMode::copy);
    Disc(c, to, s.Geometry.PlanetRadius, markFill, s.Palette.Outline);
    c.setDrawMode(DrawMode::exclusiveOr);
    Marker(c, s, to, markerFill);
    c.setDrawMode(DrawMode::copy);
}

void DrawTimeMarks(Canvas& c, OrbitSetScene& s, const OrbitSetRun& run) {
    const OrbitSetGeometry& g = s.Geometry;
    for (std::size_t i = 0; i < run.Bodies.size(); ++i) {
        // Current and Previous are indexed per body, so both must already be sized to run.Bodies
        // by a setup or a frame.
        StampMark(c, s, s.Current[i], s.Previous[i], ScreenPointOf(g, run.Bodies[i].x, run.Bodies[i].y), s.BodyFill,
                  s.Palette.TimeMark);
    }
    if (IsSequential(run)) return;
    // The simultaneous runs have put the reference body back on its start.
    const tessmoor::Vec2 ref = ReferencePosition(run);
    StampMark(c, s, s.ReferenceCurrent, s.ReferencePrevious, ScreenPointOf(g, ref.x, ref.y), s.ReferenceFill,
              s.Palette.ReferenceMarker);
}

// The closed orbit stays; discs show where the body started and where the reference body stood
// when the orbit closed.
void LeaveRevolutionDiscs(Canvas& c, OrbitSetScene& s, const OrbitSetRun& run) {
    const OrbitSetGeometry& g = s.Geometry;
    // This removes the markers as last drawn, then records that none are shown.
    MarkersAt(c, s, s.Current, s.ReferenceCurrent);
    s.MarkersShown = false;
    s.Previous = s.Current;
    s.ReferencePrevious = s.ReferenceCurrent;
    const tessmoor::Vec2 ref = ReferencePosition(run);
    s.ReferenceCurrent = ScreenPointOf(g, ref.x, ref.y);
    const tessmoor::KeplerBody start = StartState(run, run.List.current());
    const PixelPos startPoint = ScreenPointOf(g, start.x, start.y);
    // Only the first body is moved back to its start; any other entries keep their last positions.
    s.Current.front() = startPoint;
    c.setDrawMode(DrawMode::copy);
    switch (run.Kind) {
    case OrbitSetKind::ARseq:
        Disc(c, s.ReferenceCurrent, g.PlanetRadius, s.Palette.TimeMark, s.Palette.Outline);
        Disc(c, startPoint, g.PlanetRadius, s.Palette.TimeMark, s.Palette.Outline);
        break;
    case OrbitSetKind::CPseq:
        // In CPseq the discs copy the marker's look, including the ring when the bright point is
        // off. They are drawn with the copy pen, so they stay and are never erased by a toggle.
        Disc(c, s.ReferenceCurrent, s.Style.Radius, s.ReferenceFill, s.Palette.Outline);
        Disc(c, startPoint, s.Style.Radius, s.BodyFill, s.Palette.Outline);
        if (!tessmoor::IsSet(s.BrightPointFlag)) HollowRing(c, startPoint, g.PlanetRadius, s.Palette.Outline);
        break;
    default:
        Disc(c, s.ReferenceCurrent, s.Style.Radius, s.Palette.ReferenceMarker, s.Palette.Outline);
        Disc(c, startPoint, s.Style.Radius, s.BodyFill, s.Palette.Outline);
        break;
    }
}
}  // namespace

void OrbitSetPicture::timeMarks() { DrawTimeMarks(canvas_, scene_, run_); }
void OrbitSetPicture::frame() { DrawFrame(canvas_, scene_, run_); }
void OrbitSetPicture::revolutionClosed() { LeaveRevolutionDiscs(canvas_, scene_, run_); }
// DrawSetupFigures itself removes markers that are still shown, so no removal is needed before
// this call.
void OrbitSetPicture::nextOrbitReady() { DrawSetupFigures(canvas_, scene_, run_); }

void DrawRatioLabels(Canvas& c, const OrbitSetScene& scene, const OrbitList& list, bool decimalComma) {
    c.setDrawMode(DrawMode::copy);
    c.setForeColor(scene.Palette.Text);
    c.setCurrentPosition(0, 0);
    c.print("  Радиусы круговых орбит:   ", tessmoor::TextEnd::sameLine);
    // The x after the first label is kept so the period numbers on the second line start under the
    // radius numbers.
    const double numbersAt = c.currentX();
    // The reference circle's radius 1.00 comes first, then each orbit's semi-axis to two decimals.
    std::string radii = "1.00";
    for (const SetOrbit& o : list.Orbits) radii += " : " + tessmoor::formatNumber(o.SemiAxis, "0.00", decimalComma);
    c.print(radii);
    c.print("  Периоды обращения:  ", tessmoor::TextEnd::sameLine);
    c.setCurrentPosition(numbersAt, c.currentY());
    // The periods are fixed text and are not computed from the list.
    c.print("1.00 : 2.00 : 4.00 : 8.00 ");
}

}  // namespace thirdlaw
