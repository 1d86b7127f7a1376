#pragma once
// morvane's printed figure by replay: the page side of the print replay (model/print_replay.h),
// which re-runs the run of a single-frame view window from time zero to the accepted moment and
// calls this figure as the sink of its ticks. The figure reads the record, never writes it.

#include <cstdint>
#include <functional>
#include <vector>

#include "common/core/canvas.h"
#include "planetsystem/draw/printed_system.h"
#include "planetsystem/model/planetary_sim.h"
#include "planetsystem/model/tick.h"

namespace planetsystem {

struct PagePoint {
    double x = 0, y = 0;
};

class ReplayFigure {
public:
    explicit ReplayFigure(const PlanetarySim& s) : s_(s), sink_(*this) {}

    // The print entry accepted the run of the window of this frame (1, 3 or 5).
    void Accept(std::int16_t frameMode) { frameMode_ = frameMode; }

    // The page geometry for the figure box from the view's last scale, for the planets the replay
    // starts with.
    void FitScaleAndOrigin(const FigureBox& box);
    // Time zero (the record reset): both page points on the bodies, nothing of a trace pending.
    void StartAtTimeZero();
    // Axes, osculating conics (heliocentric and centre-of-mass frames), the star and the planets'
    // rings; before the replay on the start, after it on the final state.
    void PrintScene(tessmoor::Canvas& page, std::int32_t lineWidth);
    void MapBodiesToPage();
    // The sink of the replay's next tick: traces, a merge's rings and the time marks on `page`.
    PlanetarySink& Drawing(tessmoor::Canvas& page, std::int32_t lineWidth);

    // Rung at a merge while the sounds option is on.
    void SetBeep(std::function<void()> beep) { beep_ = std::move(beep); }

    std::int16_t FrameMode() const { return frameMode_; }
    const ReplayGeometry& Geometry() const { return geometry_; }

private:
    class PageSink final : public PlanetarySink {
    public:
        explicit PageSink(ReplayFigure& figure) : figure_(figure) {}
        void Moved() override;
        void Touched() override;
        void Merged(const MergeOutcome& outcome) override;
        void TimeMark() override;

        tessmoor::Canvas* page = nullptr;
        std::int32_t lineWidth = 0;

    private:
        ReplayFigure& figure_;
    };

    PagePoint FramePoint(int i) const;
    void DrawTraces(tessmoor::Canvas& page, std::int32_t lineWidth);
    // Draws the traces gathered since the last flush, each body's as one polyline.
    void FlushTraces(tessmoor::Canvas& page);
    void FlushTrace(tessmoor::Canvas& page, std::size_t body);
    // Before the record completes a merge: the removed body's inner ring, the survivor's marker size.
    void DrawMergeStart(tessmoor::Canvas& page);
    // After it: the removed body's place in the figure's arrays.
    void RemoveBody(int h);
    void PrintMarks(tessmoor::Canvas& page);

    const PlanetarySim& s_;
    std::int16_t frameMode_ = frame::Helio;
    // The geocentric frame's origin: planet 1 as last mapped. Once planet 1 has fallen into the
    // star the run is over, and the final scene keeps the frame it ended in, as the screen does:
    // the planet that took its index is no origin.
    tessmoor::PhasePoint geoOrigin_{};
    bool geoOriginFell_ = false;
    ReplayGeometry geometry_;
    std::vector<PagePoint> current_, previous_;
    // Per body the trace not yet drawn: consecutive segments joined into one polyline, which a
    // page records and sends far faster than one line a tick; and its pen width.
    std::vector<std::vector<tessmoor::CanvasPoint>> pendingTrace_;
    std::vector<int> pendingWidth_;
    // The points after the last one kept, the trace's true end last. A point is kept only when
    // leaving it out would move the drawn line by half a device pixel or more, so the page holds
    // a few points an orbit's arc instead of one a tick.
    std::vector<std::vector<tessmoor::CanvasPoint>> pendingTail_;
    std::function<void()> beep_;
    PageSink sink_;
};

}  // namespace planetsystem
