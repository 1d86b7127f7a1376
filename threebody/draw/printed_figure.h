#pragma once
// The printed figure of the three-body programs: the motion shown in one single-frame view,
// re-run from time zero on a printer page inside the figure box the print-layout dialog has laid
// out (PrintFigLeft, Top, Width, Height, printer pixels), with the traces PrintLineWidth wide. The
// box is the print host's (the model's record holds no page pixels); the figure keeps a reference
// to it, so it draws in the box as laid out for the page now printed. Everything is drawn in
// black on white: the initial scene (axes, the stars' orbits, the planet's osculating orbit,
// markers), then every tick of the run with the traces and time marks, then the final markers.
//
// The frame drawn is the centre of mass when its view is selected, else the heavy star's, else
// the light star's. Its recorded extents are fitted to the box: their centre on the box's centre,
// nine tenths of the box in the tighter direction, turned a quarter turn when the extents and
// the box differ in orientation (one wider than high, the other not). With s = FigureScale
// (printer pixels per unit length) and (x0, y0) the origin body's page position, a frame vector
// (X, Y) lies on the page at
//   upright: (x0 + X s, y0 - Y s);     turned: (x0 - Y s, y0 - X s).
//
// The replay runs on the program's one simulation state with the run's clock
// (threebody/model/run_clock.h, ReplayStep), one chunk of SubstepsPerTick substeps per tick
// exactly as the screen run did, so the printed trace is the one the screen showed. The clock
// moves the bodies and the figure only reads the state: it draws the ticks 1 to the target's
// tick count, and stops earlier when the planet reaches a star.
//
// Consecutive trace segments of one body are drawn as one polyline; a polyline is ended before
// anything else is drawn over it, so the page shows what drawing segment by segment would.
//
// This is quessel's figure; a program on the same model changes the size of the heavy body's
// symbol and the rule for the time marks through the two protected hooks
// (threebody/lindaro/draw/lindaro_printed_figure.h).

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/core/canvas.h"
#include "common/core/print_host.h"
#include "threebody/draw/frame_bodies.h"
#include "threebody/draw/view_table.h"
#include "threebody/model/run_clock.h"
#include "threebody/model/three_body_state.h"

namespace threebody {

// Page positions of the bodies, printer pixels.
struct BodiesOnPage {
    PixelPoint Heavy, Light, Planet, Centre;
};

// Radii of the printed markers, printer pixels.
struct PrintedMarkerRadii {
    std::int32_t Heavy = 0;   // round(share x FigureScale), held within 15..80
    std::int32_t Light = 0;   // round(Heavy MassScale), at least 10
    std::int32_t Planet = 0;  // round(0.7 Light), at least 7
};

// A rectangle of the page, printer pixels.
struct PageBox {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool StrictlyInside(tessmoor::CanvasPoint p) const {
        return p.x > Left && p.x < Right && p.y > Top && p.y < Bottom;
    }
};

// The frame the print shows for the state's view flags: centre of mass, else heavy star, else
// light star; none when no single-frame view is selected.
std::optional<PaneFrame> PrintedFrameOf(const ThreeBodyState& s);

class PrintedFigure {
public:
    // `box` is the print host's figure box; it and `s` outlive the figure.
    PrintedFigure(const ThreeBodyState& s, const tessmoor::PrintFigureBox& box);
    virtual ~PrintedFigure() = default;
    PrintedFigure(const PrintedFigure&) = delete;
    PrintedFigure& operator=(const PrintedFigure&) = delete;

    // FigureScale, the orientation, the origin body's page position and the marker radii for
    // the figure box, from the selected frame's extents. Does nothing with no frame selected.
    void FitScaleAndOrigin();

    // The page positions of the bodies from the state.
    void MapBodiesToPage();

    void PrintInitialScene(tessmoor::Canvas& page);

    // One tick of the replay, after the clock moved the bodies: the traces extended, the
    // osculating orbit of the saved moment and, at a due mark (`atMark`), the time mark.
    void DrawReplayTick(tessmoor::Canvas& page, bool atMark);
    // The traces still held back, drawn.
    void FlushTraces(tessmoor::Canvas& page);

    // The markers where the run stands now.
    void PrintFinalScene(tessmoor::Canvas& page);

    std::optional<PaneFrame> Frame() const { return frame_; }
    float FigureScale() const { return figureScale_; }
    bool ExtentsPortrait() const { return extentsPortrait_; }
    bool BoxPortrait() const { return boxPortrait_; }
    const BodiesOnPage& OnPage() const { return onPage_; }
    const PrintedMarkerRadii& Radii() const { return radii_; }
    // Frame vectors to page pixels from the origin body's page position.
    PaneMapping PageMapping() const;
    // The box that clips the printed osculating orbits about a body at `origin`.
    PageBox OsculatingClipBox(tessmoor::CanvasPoint origin) const;

protected:
    // The heavy body's symbol radius as a share of FigureScale: quessel's heavy star 0.1.
    virtual double HeavyMarkerShare() const { return 0.1; }
    // Whether the replay marks the time marks: in quessel while a marks style is chosen.
    virtual bool TimeMarksShown() const { return s_.MarksStyle != 0; }

private:
    struct Trace {
        std::vector<tessmoor::CanvasPoint> points;
        int penWidth = 1;
    };

    PixelPoint& OriginOnPage();
    void ExtendTrace(Trace& trace, PixelPoint from, PixelPoint to, int penWidth);
    void StartFigureDrawing(tessmoor::Canvas& page);
    void DrawAxes(tessmoor::Canvas& page, PixelPoint through);
    void DrawSphereAndRadius(tessmoor::Canvas& page);
    // A Kepler orbit about `origin`: rho = k p / (1 + e cos t) in the frame vector
    // (rho sin t, rho cos t), t = 0 .. 2 pi in 500 steps, p and e those of the binary; `mirrored`
    // takes -e, which puts the near point on the -y side.
    void DrawConicOrbit(tessmoor::Canvas& page, double k, bool mirrored, PixelPoint origin);
    void PrintOsculatingOrbit(tessmoor::Canvas& page, PixelPoint origin, const PhasePoint& planet);
    void PrintStarSymbol(tessmoor::Canvas& page, PixelPoint centre, std::int32_t radius, int width);
    void DoubleCircle(tessmoor::Canvas& page, PixelPoint centre, std::int32_t radius);
    void DrawTimeMark(tessmoor::Canvas& page);
    void PrintSavedMomentOrbit(tessmoor::Canvas& page);
    PhasePoint PlanetAboutHeavy() const;
    PhasePoint PlanetAboutLight() const;

    const ThreeBodyState& s_;
    const tessmoor::PrintFigureBox& box_;
    std::optional<PaneFrame> frame_;
    float figureScale_ = 0;
    bool extentsPortrait_ = true;
    bool boxPortrait_ = true;
    BodiesOnPage onPage_;
    PrintedMarkerRadii radii_;
    std::array<Trace, 3> traces_;  // planet, light star, heavy star
};

// The figure's drawing of the replay's ticks on one page, for the clock's ReplayStep.
class PageReplay final : public ReplayDrawing {
public:
    PageReplay(PrintedFigure& figure, tessmoor::Canvas& page) : figure_(figure), page_(page) {}
    bool HasFigure() const override { return figure_.Frame().has_value(); }
    void DrawTick(bool atMark) override { figure_.DrawReplayTick(page_, atMark); }
    void EndOfReplay() override { figure_.FlushTraces(page_); }

private:
    PrintedFigure& figure_;
    tessmoor::Canvas& page_;
};

}  // namespace threebody
