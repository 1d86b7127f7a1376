#pragma once
// The dialog's Start as far as the printed figure goes, on a recording page: the fit, the
// initial scene, the replay from time zero to the target, and the final scene.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/core/recording_canvas.h"
#include "threebody/draw/printed_figure.h"

namespace threebody::testing {

// The state shown in the single view `viewIndex`.
inline void SelectSingleView(ThreeBodyState& s, int viewIndex) {
    s.ViewFlags.fill(kFalse);
    s.ViewFlags[static_cast<std::size_t>(viewIndex)] = kTrue;
}

// The figure box as the dialog lays it out, with the default pen.
inline tessmoor::PrintFigureBox FigureBox(std::int32_t left, std::int32_t top, std::int32_t width,
                                          std::int32_t height) {
    tessmoor::PrintFigureBox box;
    box.PrintFigLeft = left;
    box.PrintFigTop = top;
    box.PrintFigWidth = width;
    box.PrintFigHeight = height;
    return box;
}

// The ticks at which the replay moved the progress bar.
class RecordedProgress final : public tessmoor::ReplayProgress {
public:
    explicit RecordedProgress(const ThreeBodyState& s) : s_(s) {}
    void advanceProgress() override { ticks.push_back(s_.TickCount); }
    std::vector<std::int64_t> ticks;

private:
    const ThreeBodyState& s_;
};

// Where the replay's calls stand on the page, and how many steps it took.
struct ReplayedFigure {
    std::size_t afterInitialScene = 0;  // the first call of the replay's steps
    std::size_t afterSteps = 0;         // the first call of the final scene
    int steps = 0;
};

// Runs the figure of `s` to `target` as the dialog's Start does.
inline ReplayedFigure ReplayFigure(PrintedFigure& figure, ThreeBodyState& s, tessmoor::RecordingCanvas& page,
                                   tessmoor::ReplayProgress& progress, tessmoor::RunTime target) {
    ReplayedFigure replayed;
    s.Print.PrintTargetTime = target;
    figure.FitScaleAndOrigin();
    ResetBodiesForReplay(s);
    figure.PrintInitialScene(page);
    replayed.afterInitialScene = page.ops().size();
    s.HitFlags = {kFalse, kFalse, kFalse};
    s.TickCount = 0;
    s.MarkCount = 0;
    s.PeriodCount = 0;
    s.Print.PrintActive = true;
    PageReplay drawing{figure, page};
    while (s.Print.PrintActive) {
        ReplayStep(s, drawing, progress);
        ++replayed.steps;
    }
    replayed.afterSteps = page.ops().size();
    figure.MapBodiesToPage();
    figure.PrintFinalScene(page);
    return replayed;
}

}  // namespace threebody::testing
