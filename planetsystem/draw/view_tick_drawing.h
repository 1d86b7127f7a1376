#pragma once
// The pictures of a view window as the sink of the tick (model/tick.h): the step, the two
// halves of a merge and the time marks drawn into each of the window's one or two panes, which
// read the frame positions of the frames they show.

#include <span>

#include "common/core/canvas.h"
#include "planetsystem/draw/pane_view.h"
#include "planetsystem/model/tick.h"

namespace planetsystem {

class ViewTickDrawing final : public PlanetarySink {
public:
    // `pictures` and `panes` of the same length, `rule` the window's merge rule.
    ViewTickDrawing(const PlanetarySim& s, std::span<tessmoor::Canvas* const> pictures, std::span<const PaneView> panes,
                    ViewPixels& px, const ViewGeometry& g, const MergeRule& rule)
        : s_(s), pictures_(pictures), panes_(panes), px_(px), g_(g), rule_(rule) {}

    FramesRead Frames() const override;
    void Moved() override;
    void Touched() override;
    void Merged(const MergeOutcome& outcome) override;
    void TimeMark() override;

    // Whether the survivor of this tick's merge lay inside the first pane's bounds (the window
    // rings the bell for it).
    bool MergeSeen() const { return mergeSeen_; }

private:
    const PlanetarySim& s_;
    std::span<tessmoor::Canvas* const> pictures_;
    std::span<const PaneView> panes_;
    ViewPixels& px_;
    const ViewGeometry& g_;
    const MergeRule& rule_;
    int planetsBefore_ = 0;
    bool mergeSeen_ = false;
};

}  // namespace planetsystem
