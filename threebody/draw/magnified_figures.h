#pragma once
// The figures of the two magnified windows: Form_Geo shows the planet about the light star,
// Form_Hel about the heavy star, each with its own zoom. They have no timer: the main view's
// step moves their planet marker and extends their trace, and the main view's commands redraw
// them. Their geometry (LightWin*, HeavyWin*) lives in the FigurePixels record they hold for
// every figure of the program: the main views' figures reach it through them.
//
// A position (x, y) relative to the star maps to (cx + x z, cy - y z) in portrait and to
// (cx - y z, cy - x z) otherwise, as the main views turn their figure.
//
// A program that draws these windows differently derives and overrides the redraws, labels and
// conics.

#include <string>

#include "common/core/canvas.h"
#include "common/core/uniform_random.h"
#include "threebody/draw/figure_elements.h"
#include "threebody/draw/frame_bodies.h"
#include "threebody/draw/view_scaling.h"
#include "threebody/model/three_body_state.h"

namespace threebody {

enum class AuxStar { Light, Heavy };

class MagnifiedFigures {
public:
    MagnifiedFigures(tessmoor::Canvas& light, tessmoor::Canvas& heavy, tessmoor::UniformRandom& random);
    virtual ~MagnifiedFigures() = default;
    MagnifiedFigures(const MagnifiedFigures&) = delete;
    MagnifiedFigures& operator=(const MagnifiedFigures&) = delete;

    tessmoor::Canvas& Picture(AuxStar star) const { return star == AuxStar::Light ? light_ : heavy_; }
    // The pixel geometry of all the program's figures.
    FigurePixels& Pixels() { return pixels_; }
    const FigurePixels& Pixels() const { return pixels_; }
    PaneMapping Mapping(AuxStar star) const;

    // Size and centre from the picture; the zoom from the planet's start:
    //   light: HeavyShare 0.4 min(W, H)/dL when dL > 0.01, else HeavyShare 0.7 H/dH when
    //          dH > 0.1, else the zoom is kept;
    //   heavy: HeavyShare 0.4 min(W, H)/dL when dL > 0.05, else HeavyShare 0.7 min(W, H)/dH
    //          (kept when dH is 0).
    virtual void FitLightStarWindow(const ThreeBodyState& s);
    virtual void FitHeavyStarWindow(const ThreeBodyState& s);

    // The full redraw; returns the window's caption. The heavy star's osculating orbit is drawn
    // from PlanetFromHeavy, which the caller brings up to date first (UpdatePlanetFromStars).
    virtual std::string RedrawLightStarWindow(const ThreeBodyState& s);
    virtual std::string RedrawHeavyStarWindow(const ThreeBodyState& s);

    // The caption (returned) and the title strip with the magnification over the main view:
    // zoom / the view's scale (that of the heavy + light view's pane when that view is selected).
    virtual std::string LabelLightStarWindow(const ThreeBodyState& s);
    virtual std::string LabelHeavyStarWindow(const ThreeBodyState& s);

    // The osculating conic with the arguments as given (velocity already over the square root of
    // the star's mass share), limits 2.5, 10, 0.9 and apses from 0.01. No marker is moved.
    virtual void DrawOsculatingOrbitLight(const ThreeBodyState& s, const PhasePoint& planet);
    virtual void DrawOsculatingOrbitHeavy(const ThreeBodyState& s, const PhasePoint& planet);

    // The conic for the current state, under the planet's marker: the "&Оскул." item, the start
    // and pause of a run, the erase command while running. About the light star only while
    // LightShare > 0.01; about the heavy star from PlanetFromHeavy, which the caller brings up to
    // date first (UpdatePlanetFromStars). Returns whether a conic was drawn.
    bool DrawCurrentOsculatingOrbit(const ThreeBodyState& s, AuxStar star);

    // The planet's pixel in both windows from PlanetFromLight and PlanetFromHeavy (the caller
    // keeps the previous one).
    void MapPlanet(const ThreeBodyState& s);
    // One step: the marker moved from the previous pixel to the current one, with the trace.
    void StepLightStarWindow(const ThreeBodyState& s);
    void StepHeavyStarWindow(const ThreeBodyState& s);
    // A time mark under the planet's marker at its pixel now.
    void DrawTimeMark(const ThreeBodyState& s, AuxStar star);
    // The planet marked where it fell on this window's star: its ring in PenColor (unless
    // BrightPointFlag) and a disc in HitColor outlined in `outline`.
    void DrawHitMark(const ThreeBodyState& s, AuxStar star, tessmoor::Color outline);
    // Mnu_In / Mnu_Out: the zoom times 1.25 or 0.8 (kept when it would stop being a finite
    // positive number); the caller redraws.
    void Zoom(const ThreeBodyState& s, AuxStar star, ZoomDirection direction);

protected:
    // The star at the centre, exclusive-or: rays in OutlineColor from 2a to a and from
    // round(1.4 a) to round(0.5 round(1.4 a)); the light star with a disc a + 1 in LightStarColor
    // and a ring a; the heavy star with rings a, a + 1, round(0.75 a) in HeavyStarColor and a
    // core round(0.5 a) in PlanetColor (the radii of LightWinSymbol and HeavyWinSymbol).
    virtual void DrawLightStarMarker(tessmoor::Canvas& c, const ThreeBodyState& s) const;
    virtual void DrawHeavyStarMarker(tessmoor::Canvas& c, const ThreeBodyState& s) const;

    // Pieces the derived figures reuse.
    void StartRedraw(tessmoor::Canvas& c, const ThreeBodyState& s, PixelSize size);
    // The end of a window's redraw: the planet's time mark at t = 0 where marks are drawn, then
    // exclusive-or the star's marker and the planet at `planet`.
    void EndRedraw(tessmoor::Canvas& c, const ThreeBodyState& s, AuxStar star, PixelPoint planet);
    // The axes through the centre from 2 % to 98 % of the picture, leaving `gap` pixels on
    // each side of the centre; with no gap each axis is one line.
    void DrawCrossLines(tessmoor::Canvas& c, PixelSize size, PixelPoint centre, std::int32_t gap) const;
    // Writes the caption's and title's magnification zoom / viewScale ("0.0#"); the title on a
    // strip of the sky `stripHeight` high, at (5, 0) in `titleColor`.
    std::string Label(const ThreeBodyState& s, AuxStar star, double viewScale, std::string_view caption,
                      std::string_view title, double stripHeight, tessmoor::Color titleColor);
    // The limits and empty focus of the windows' osculating conics: distance 2.5, A 10, e 0.9,
    // apses from 0.01, focus round(0.5 Rp) filled.
    virtual ConicStyle AuxConicStyle() const;
    // Takes `candidate` as the zoom when it is a finite positive number.
    static void KeepZoomIfUsable(float& zoom, double candidate);

private:
    void Step(const ThreeBodyState& s, AuxStar star);

    tessmoor::Canvas& light_;
    tessmoor::Canvas& heavy_;
    tessmoor::UniformRandom& random_;
    FigurePixels pixels_;
};

// The magnification shown in the magnified windows' captions: zoom / viewScale, 0 when the
// view's scale is 0.
double Magnification(float zoom, float viewScale);

}  // namespace threebody
