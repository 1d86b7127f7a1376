#pragma once
// The figure of one main view window: its one or two panes, how they are scaled, the full
// redraw, the per-step drawing, the time marks, the ending of a run and the osculating orbits
// drawn when a run starts or pauses. One class serves the six windows through the window table;
// a program that draws some of these differently derives from it and overrides the operation
// (every public drawing and scaling operation, and the protected pieces below, are virtual).
//
// Moving markers are drawn in exclusive-or mode and removed by drawing them again at the same
// place; traces, orbits, marks and texts are drawn in copy mode between removal and redrawing,
// so the markers always lie on top. After a redraw and after every step exactly one copy of
// each moving marker lies on each pane, at the positions now.
//
// The window repaints what the calls cover: the picture canvases record the rectangles their
// drawing calls touch. A step touches only the markers' and the new trace segments' boxes.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/core/canvas.h"
#include "common/core/uniform_random.h"
#include "threebody/draw/figure_elements.h"
#include "threebody/draw/magnified_figures.h"
#include "threebody/draw/view_scaling.h"
#include "threebody/draw/view_table.h"
#include "threebody/model/run_clock.h"
#include "threebody/model/sky_colors.h"
#include "threebody/model/three_body_state.h"

namespace threebody {

// Which magnified windows a call also draws into: each is reached when the window says so (as a
// rule, when it is shown and its flag is set).
struct AuxReach {
    bool Light = false;
    bool Heavy = false;
};

struct BodyPixels {
    PixelPoint Now, Before;
};

// A pane's moving bodies in pixels, and the colour its binary line was last drawn with (the
// star trace colour changes at the end of a revolution; the line must be removed in the colour
// it lies in).
struct PanePositions {
    BodyPixels Heavy, Light, Planet;
    tessmoor::Color BinaryLineColor;
};

// The osculating-orbit arguments about the star at the frame's origin: the planet's position
// relative to it and its velocity relative to it over the square root of the star's mass share.
// None for the centre of mass, nor about the light star while LightShare <= 0.01.
std::optional<PhasePoint> OsculatingArguments(const ThreeBodyState& s, PaneFrame frame);

class ViewFigure {
public:
    // `panes`: the window's pictures in pane order (the second is null for a single pane).
    ViewFigure(int viewIndex, std::array<tessmoor::Canvas*, 2> panes, MagnifiedFigures& magnified,
               tessmoor::UniformRandom& random);
    virtual ~ViewFigure() = default;
    ViewFigure(const ViewFigure&) = delete;
    ViewFigure& operator=(const ViewFigure&) = delete;

    const ViewRow& Row() const { return row_; }
    const ViewGeometry& Geometry() const { return geometry_; }
    const PanePositions& Positions(int pane) const { return positions_[static_cast<std::size_t>(pane)]; }
    tessmoor::Canvas& Pane(int pane) const { return *panes_[static_cast<std::size_t>(pane)]; }
    PaneMapping Mapping(int pane) const { return MappingOf(Pixels(), geometry_, row_, pane); }
    // The pixel geometry all the program's figures share, held by the magnified windows' figures.
    FigurePixels& Pixels() const { return magnified_.Pixels(); }

    // Scaling, from the first picture's size, into the figures' pixel geometry. None draws.
    virtual void DefaultScale(const ThreeBodyState& s);
    virtual void ScaleFromExtents(const ThreeBodyState& s);
    // The automatic choice of the two (resize, start of a view).
    void ChooseScale(const ThreeBodyState& s);
    // Mnu_In / Mnu_Out; the caller then redraws the view and serves the magnified windows.
    void Zoom(const ThreeBodyState& s, ZoomDirection direction);
    // Mnu_InScale, after the caller's pre-run (PrecomputeExtents): the extents' fit when
    // PreRunFlag is set, else the first fit; the caller then restarts the run, which resets and
    // redraws.
    virtual void RestoreOriginalScale(const ThreeBodyState& s);

    // The full redraw of every pane from the state, in the colours the caller set for it
    // (SetColorsForRedraw).
    virtual void RedrawView(const ThreeBodyState& s);
    // One step of the run, after the clock's tick (threebody/model/run_clock.h) moved the bodies:
    // markers moved, trace segments added, the magnified windows stepped. Needs a redraw of the
    // view since its last scaling (the markers to move are those the redraw put down).
    virtual void DrawStep(const ThreeBodyState& s, AuxReach reach);
    // A time mark at the positions now, under the markers, in every pane and reached window.
    virtual void DrawTimeMark(const ThreeBodyState& s, AuxReach reach);
    // The end of a run by a fall or an escape (HitFlags): the planet marked in red and the
    // message over the title line of every pane; a fall also marks the reached window of that
    // star.
    virtual void DrawRunEnding(const ThreeBodyState& s, AuxReach reach);
    // The osculating orbits drawn when the run is started or paused: in the panes about their
    // stars, and where OrbitsReachAuxWindows also in the reached magnified windows. The planet's
    // place relative to the stars is the caller's to bring up to date (UpdatePlanetFromStars).
    virtual void DrawRunToggleOrbits(const ThreeBodyState& s, AuxReach reach);

    // The heavy star's symbol with the given ray lengths (the window's stored ones for a moving
    // star), in the canvas's draw mode.
    virtual void DrawStarSymbol(tessmoor::Canvas& c, const ThreeBodyState& s, PixelPoint at,
                                const RayLengths& rays) const;

    // The frames (by frame::Centre, frame::Light, frame::Heavy) whose extents the run's ticks
    // grow while this figure shows the run: every frame.
    virtual std::array<bool, 3> GrownExtents() const;

    // Whether time marks are drawn: at the marks of a run and at its start.
    virtual bool TimeMarksShown(const ThreeBodyState& s) const;

    // The message of the ending, by the first true hit flag; empty when none is set.
    std::string EndingMessage(const ThreeBodyState& s) const;
    // The title of a pane, by the window table.
    virtual std::string PaneTitle(const ThreeBodyState& s, int pane) const;

protected:
    // The light star wherever it is drawn as a body (moving, or fixed at a light-star origin).
    virtual void DrawLightStarBody(tessmoor::Canvas& c, const ThreeBodyState& s, PixelPoint at) const;
    // The title box and title of a pane; `firstBold` carries the first pane's bold decision.
    virtual void DrawTitleBox(tessmoor::Canvas& c, const ThreeBodyState& s, int pane, const std::string& title,
                              bool& firstBold) const;
    // The box from (0, 0) to (boxWidth, text height + 3) in the sky colour and the title at
    // (3, 0) in the pen colour, in the font's weight as set.
    void DrawTitleStrip(tessmoor::Canvas& c, const ThreeBodyState& s, double boxWidth, const std::string& title) const;
    // The gap the axes leave on each side of the origin; none: the axes cross there.
    virtual std::optional<std::int32_t> AxisGapOf(const ThreeBodyState& s, int pane) const;
    virtual ConicStyle ConicStyleOf(int pane) const;
    // The strip the ending's message covers, and where the message starts.
    struct TextStrip {
        double Top = 0, Bottom = 0;
        double TextX = 3, TextY = 0;
    };
    virtual TextStrip EndingStrip(tessmoor::Canvas& c, int pane) const;
    virtual tessmoor::Color EndingDiscOutline(const ThreeBodyState& s) const;
    // The messages of the endings, by the hit flag that ends the run (hit::LightStar,
    // hit::HeavyStar, hit::Escape).
    using EndingTexts = std::array<std::string_view, 3>;
    virtual const EndingTexts& EndingMessages() const;
    // Whether the start and pause of a run draw the osculating orbits in the reached magnified
    // windows as well: in a single-pane window.
    virtual bool OrbitsReachAuxWindows() const;

    // Pieces the derived figures reuse.
    int PaneCount() const { return row_.PaneCount; }
    PaneFrame FrameOf(int pane) const { return row_.Panes[static_cast<std::size_t>(pane)].Frame; }
    void ComputePositionsNow(const ThreeBodyState& s);
    void DrawMovingMarkers(tessmoor::Canvas& c, const ThreeBodyState& s, int pane, bool before,
                           tessmoor::Color lineColor) const;
    void LiftMarkers(const ThreeBodyState& s, int pane);
    void PutMarkers(const ThreeBodyState& s, int pane);
    void DrawTimeMarkShapes(tessmoor::Canvas& c, const ThreeBodyState& s, int pane) const;
    void DrawAxes(tessmoor::Canvas& c, const ThreeBodyState& s, int pane) const;
    void DrawFixedMarker(tessmoor::Canvas& c, const ThreeBodyState& s, int pane) const;
    void DrawStarsOrbit(tessmoor::Canvas& c, const ThreeBodyState& s, int pane) const;
    void DrawPaneOsculatingOrbit(const ThreeBodyState& s, int pane);
    void DrawStartFigures(tessmoor::Canvas& c, const ThreeBodyState& s, int pane) const;
    void ClearPanes(const ThreeBodyState& s);

    ViewGeometry geometry_;

private:
    const ViewRow& row_;
    std::array<tessmoor::Canvas*, 2> panes_;
    std::array<PanePositions, 2> positions_{};
    MagnifiedFigures& magnified_;
    tessmoor::UniformRandom& random_;
};

// A view's picture as the sink of the clock's tick (ThreeBodyTick): the step, the due time mark where
// the view shows marks, and the ending, in the panes and the reached magnified windows.
class ViewFigureTick final : public ThreeBodySink {
public:
    ViewFigureTick(ViewFigure& figure, const ThreeBodyState& s, AuxReach reach) : figure_(figure), s_(s), reach_(reach) {}
    void Stepped() override { figure_.DrawStep(s_, reach_); }
    void TimeMark() override {
        if (figure_.TimeMarksShown(s_)) figure_.DrawTimeMark(s_, reach_);
    }
    void RunEnded() override { figure_.DrawRunEnding(s_, reach_); }

private:
    ViewFigure& figure_;
    const ThreeBodyState& s_;
    AuxReach reach_;
};

}  // namespace threebody
