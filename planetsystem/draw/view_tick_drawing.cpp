/*
 * Fans each tick event out to the window's panes, drawing panes_[i] into pictures_[i] with the
 * shared pixels and geometry. A merge arrives as two calls. Touched erases the merging bodies and
 * records the planet count before the merge. Merged then uses that count to complete the merge
 * pixels, so Touched must come first.
 */
#include "planetsystem/draw/view_tick_drawing.h"

#include "planetsystem/draw/pane_drawing.h"

namespace planetsystem {

FramesRead ViewTickDrawing::Frames() const {
    FramesRead frames;
    for (const PaneView& pane : panes_) {
        // A frame is reported only if at least one pane shows it; the centre frame is never
        // requested here.
        frames.helio = frames.helio || pane.frame == Frame::Helio;
        frames.geo = frames.geo || pane.frame == Frame::Geo;
    }
    return frames;
}

void ViewTickDrawing::Moved() {
    for (std::size_t i = 0; i < panes_.size(); ++i) DrawPaneStep(*pictures_[i], s_, panes_[i], px_, g_);
}

void ViewTickDrawing::Touched() {
    // A single picture joins the traces even where the survivor lies outside it.
    const bool single = panes_.size() == 1;
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        const bool inside = DrawMergeErase(*pictures_[i], s_, panes_[i], px_, g_, single);
        // Only the first pane's answer sets mergeSeen_, even when a second pane saw the survivor.
        if (i == 0) mergeSeen_ = inside;
    }
    planetsBefore_ = s_.PlanetCount;
}

void ViewTickDrawing::Merged(const MergeOutcome& outcome) {
    CompleteMergePixels(px_, outcome, rule_, planetsBefore_);
    for (std::size_t i = 0; i < panes_.size(); ++i) DrawMergeSurvivor(*pictures_[i], s_, panes_[i], px_, g_, outcome.low);
}

void ViewTickDrawing::TimeMark() {
    // A marks style of 0 stamps nothing in any pane.
    if (s_.MarksStyle == 0) return;
    for (std::size_t i = 0; i < panes_.size(); ++i) StampTimeMarks(*pictures_[i], s_, panes_[i], px_, g_);
}

}  // namespace planetsystem
