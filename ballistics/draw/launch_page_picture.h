#pragma once
// The launch figure on the printed page, in black and in printer pixels, clipped to the figure
// box: the fixed scene (axes, the planet's rim of concentric lines, the edge of the atmosphere),
// the start of each sequential launch (a dashed radius, the start marker, the velocity arrow),
// the trace, the time and end marks, the osculating conics of the launches and of the moving
// body, and the envelope of a family. As the sequential run's sink it draws what the run draws
// on the screen; the simultaneous run draws nothing here.
//
// A model point of the screen's frame reaches the page through the page's own frame: the same
// when both frames agree, (x, y) -> (y, -x) when only the page is upright, (x, y) -> (-y, x) when
// only the screen is; then (OriginX + s x', OriginY - s y').

#include "ballistics/draw/scene_geometry.h"
#include "ballistics/model/ballistic_state.h"
#include "ballistics/model/launch_run.h"
#include "ballistics/model/scene_extent.h"
#include "common/core/canvas.h"
#include "common/draw/figure_elements.h"

#include <utility>
#include <vector>

namespace ballistics {

// Where the figure stands on the page and how it is drawn.
struct PageFrame {
    FigureBox box;
    PageGeometry geometry;
    SceneExtent extent;   // the scene box (planet radii) and the page's frame
    int lineWidth = 2;    // printer pixels, 1 to 6
};

class LaunchPagePicture final : public NullLaunchSink {
public:
    explicit LaunchPagePicture(const BallisticModel& model) : model_(model) {}

    // The page to draw on and its figure; until Release every drawing goes there.
    void Arm(tessmoor::Canvas& page, const PageFrame& frame);
    void Release() {
        page_ = nullptr;
        trace_.clear();
        traceMerged_.clear();
    }
    bool armed() const { return page_ != nullptr; }
    const PageFrame& frame() const { return frame_; }

    // The page pixel of a model point of the screen's frame.
    tessmoor::CanvasPoint toPage(double x, double y) const;
    // The body's page pixel as the run last placed it.
    tessmoor::CanvasPoint pagePos() const { return pagePos_; }

    // The axes, the planet's rim and the atmosphere's edge.
    void PrintScene();
    // The conic through `body` for launch i (its sense of flight and its stored e as the gate):
    // 3000 chords, the apse line and the empty focus, each cut at the figure's edge.
    void DrawOsculatingEllipse(int i, const BodyState& body);
    // Every launch's conic from its start, and the envelope and its circle of empty foci.
    void DrawAllOsculatingEllipses();
    // The prepared sequential launch: the dashed radius to its start and the start marker.
    void SequentialPrepared();
    // The first start of a sequential launch: the velocity arrow (above speed 0.125), the marker
    // and the osculating conic when the theoretical trajectories are shown.
    void DrawSequentialStart();

    // The trace since the last drawing goes onto the page as one polyline, its nearly straight
    // stretches drawn straight. Every other drawing calls it first; the window calls it before
    // the print dialog acts on the page.
    void FlushTrace();

    // The sequential run's sink.
    void timeMark() override;
    void traceStep() override;
    void launchEnded(LaunchEnd how) override;

private:
    bool inside(tessmoor::CanvasPoint p) const { return frame_.geometry.inside(p.x, p.y); }
    tessmoor::PixelBox figureBox() const;
    bool reachesFigure(tessmoor::CanvasPoint centre, double radius) const;
    void segment(tessmoor::CanvasPoint a, tessmoor::CanvasPoint b);
    // A curve of pieces: each run of consecutive pieces inside the figure, those that cross its
    // edge cut there, is one polyline on the page, its nearly straight stretches drawn straight
    // (a page of thousands of conic chords stays small).
    void beginCurve();
    void curveTo(tessmoor::CanvasPoint p);
    void endCurve();
    // Adds the piece from `from` to `to`, cut at the figure's edge, to `run`; `endRun` puts the
    // run on the page and empties it where the curve leaves the figure or stays outside it.
    template <typename EndRun>
    void addPiece(std::vector<tessmoor::CanvasPoint>& run, std::vector<tessmoor::CanvasPoint>& merged,
                  tessmoor::CanvasPoint from, tessmoor::CanvasPoint to, EndRun endRun);
    static void extendRun(std::vector<tessmoor::CanvasPoint>& run, std::vector<tessmoor::CanvasPoint>& merged,
                          tessmoor::CanvasPoint p);
    void printerMark();
    void startMarker();
    void rimCircles(double R0, double m, double s, double H);
    void rimPolygons(double m, double s, double H);
    int thinWidth() const;

    const BallisticModel& model_;
    tessmoor::Canvas* page_ = nullptr;
    PageFrame frame_;
    tessmoor::CanvasPoint pagePos_;
    bool placed_ = false;  // pagePos_ is a point of the run on this figure
    std::vector<tessmoor::CanvasPoint> run_;  // the curve's current run inside the figure
    std::vector<tessmoor::CanvasPoint> merged_;  // vertices left out of the run's last piece
    std::vector<tessmoor::CanvasPoint> trace_;  // trace pieces not yet on the page
    std::vector<tessmoor::CanvasPoint> traceMerged_;
    // The states whose conics are on the figure since it was armed, by launch.
    std::vector<std::pair<int, BodyState>> onPage_;
    tessmoor::CanvasPoint curveLast_;
    bool curveStarted_ = false;
};

// The sequential run's drawing fed to the screen picture, the page while a figure is printed and
// the data rows while a data file is written.
class PrintedLaunchSink final : public LaunchSink {
public:
    PrintedLaunchSink(LaunchSink& screen, LaunchSink* page, LaunchSink* rows)
        : screen_(screen), page_(page), rows_(rows) {}
    void dialMoved() override { screen_.dialMoved(); }
    void timeMark() override;
    void traceStep() override;
    void launchEnded(LaunchEnd how) override;
    void dataRow() override {
        if (rows_) rows_->dataRow();
    }
    void dataLaunchEnded() override {
        if (rows_) rows_->dataLaunchEnded();
    }
    void bodyEnded(int i) override { screen_.bodyEnded(i); }
    void bodiesTimeMark() override { screen_.bodiesTimeMark(); }
    void bodiesMoved() override { screen_.bodiesMoved(); }
    void runPrepared() override { screen_.runPrepared(); }

private:
    LaunchSink& screen_;
    LaunchSink* page_;
    LaunchSink* rows_;
};

}  // namespace ballistics
