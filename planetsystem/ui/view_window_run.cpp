// The run of a view window: activation, start and pause, restart, erase, reversal, the timer
// tick with its merges and time marks, the options, the time-mark and step items, and the
// commands that leave the view.

#include <QAction>
#include <QLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/paced_label.h"
#include "common/ui/picture_box.h"
#include "common/ui/run_window_kit.h"
#include "common/ui/window_kit.h"
#include "planetsystem/draw/pane_drawing.h"
#include "planetsystem/draw/view_tick_drawing.h"
#include "planetsystem/model/colours.h"
#include "planetsystem/model/simulation.h"
#include "planetsystem/ui/host.h"
#include "planetsystem/ui/view_window.h"

namespace planetsystem {

namespace {

// The speed bar holds 1 to 100 milliseconds; a step count set into it is kept in that range.
int SpeedBarValueFor(std::int32_t substeps) { return std::clamp<std::int32_t>(substeps, 5, 100); }

}  // namespace

// The flag, the run caption and the timer change together here. LightPause changes only the first
// two.
void PlanetViewWindow::SetRunning(bool on) {
    runningFlag_ = tessmoor::AsFlag(on);
    kit_->showRunCaption(on);
    if (on)
        timer().start();
    else
        timer().stop();
}

// Does nothing when not running; it leaves the timer untouched and draws nothing.
void PlanetViewWindow::LightPause() {
    if (!running()) return;
    runningFlag_ = kFalse;
    kit_->showRunCaption(false);
}

void PlanetViewWindow::ShowYears() { kit_->showCounter(QString::number(sim().YearCounter)); }

// Only the frames the window's panes show are updated; a window with neither heliocentric nor
// geocentric panes updates none.
void PlanetViewWindow::UpdateFramePositions() {
    PlanetarySim& s = sim();
    bool helio = false, geo = false;
    for (int i = 0; i < traits_.paneCount; ++i) {
        helio = helio || panes_[i].frame == Frame::Helio;
        geo = geo || panes_[i].frame == Frame::Geo;
    }
    if (helio) UpdateHelioPositions(s);
    if (geo) UpdateGeoPositions(s);
}

void PlanetViewWindow::SyncOptionChecks() {
    const PlanetarySim& s = sim();
    dark_->setChecked(IsSet(s.DarkSkyFlag));
    stars_->setChecked(IsSet(s.StarsFlag));
    traces_->setChecked(IsSet(s.TracesFlag));
    // Thick lines count as checked for any width other than 1.
    thick_->setChecked(s.TraceWidth != 1);
    oscul_->setChecked(IsSet(s.OsculOrbitsFlag));
    if (sounds_) sounds_->setChecked(IsSet(s.SoundsFlag));
}

// The steps run in order: help topic, positions, first placement, caption, years, option checks,
// and then the layout. The layout runs with `activating_` set, so LayOut does not redraw; a single
// ScaleView, time step and shared-field redraw follow.
void PlanetViewWindow::Activate() {
    PlanetarySim& s = sim();
    kit_->setHelpTopic(s.CurrentHelpContext);
    UpdateFramePositions();
    activating_ = true;
    // `placed_` makes the screen-fraction placement happen once, so later activations keep where
    // the user moved the window.
    if (!placed_) {
        if (traits_.paneCount == 1)
            tessmoor::placeByScreenFraction(*this, traits_.frameMode == frame::Helio ? 0.02 : 0.05, 0.05, 0.6,
                                            traits_.frameMode == frame::Helio ? 0.85 : 0.9);
        else
            tessmoor::placeByScreenFraction(*this, 0.025, 0.05, 0.95, 0.9);
        placed_ = true;
    }
    if (isMinimized()) showNormal();
    kit_->showRunCaption(false);
    ShowYears();
    SyncOptionChecks();
    if (traits_.activationEnablesGo) kit_->goButton().setEnabled(true);
    // Only the geocentric window sets the speed bar here: a step count of 3 gives 5, and one of
    // 250 gives 100.
    if (traits_.frameMode == frame::Geo) tessmoor::setSpeedBarInterval(kit_->speedBar(), SpeedBarValueFor(s.SubstepsPerTick));
    if (layout()) layout()->activate();
    LayOut();
    activating_ = false;
    ScaleView();
    ComputeTimeStep(s);
    RedrawWindow(true);
}

void PlanetViewWindow::RingDoorbell() {
    // At the doorbell, only the heliocentric and central windows enable go.
    if (traits_.frameMode == frame::Helio || traits_.frameMode == frame::Center) kit_->goButton().setEnabled(true);
    SyncOptionChecks();
}

void PlanetViewWindow::DrawOrbitsAtStart() {
    PlanetarySim& s = sim();
    if (!IsSet(s.OsculOrbitsFlag)) return;
    for (int i = 0; i < traits_.paneCount; ++i) {
        // A pane showing a zoom rectangle is skipped, so its rectangle is not drawn over.
        if (selections_[i].shown()) continue;
        DrawPaneOrbits(*pictures_[i], s, panes_[i], geometry_, OrbitStyle(i));
    }
}

void PlanetViewWindow::ToggleRun() {
    if (running()) {
        SetRunning(false);
        return;
    }
    // Orbits are drawn before the timer starts, so the first tick already has them.
    DrawOrbitsAtStart();
    SetRunning(true);
}

void PlanetViewWindow::RestartRun() {
    PlanetarySim& s = sim();
    // If merges left fewer planets than at the start, the initial set is restored and the view
    // rescaled; otherwise only the state is reset.
    if (s.PlanetCount < s.StartPlanetCount) {
        RestoreInitialSet(s);
        ResetSimulation(s);
        ScaleView();
    } else {
        ResetSimulation(s);
    }
    // Re-enables go, which HandleMerge turns off when a merge ends the run.
    kit_->goButton().setEnabled(true);
    RedrawWindow();
    ShowYears();
}

void PlanetViewWindow::EraseTraces() {
    // With no planets left, erasing acts as a restart.
    if (sim().PlanetCount == 0) {
        RestartRun();
        return;
    }
    RedrawWindow();
}

void PlanetViewWindow::ReverseTime() { planetsystem::ReverseTime(sim()); }

void PlanetViewWindow::SimulationTick() {
    PlanetarySim& s = sim();
    const std::size_t n = static_cast<std::size_t>(traits_.paneCount);
    const std::array<tessmoor::Canvas*, 2> canvases{pictures_[0], pictures_[1]};
    // The spans are cut to `paneCount`, so a one-pane window never passes its empty second
    // picture.
    ViewTickDrawing drawing(s, std::span(canvases).first(n), std::span(panes_).first(n), pixels_, geometry_,
                            traits_.merge);
    const PlanetaryTickOutcome tick = PlanetaryTick(s, traits_.merge, drawing);
    switch (tick.event) {
        case TickEvent::Moved: return;
        case TickEvent::Restart: RestartRun(); return;
        case TickEvent::Mark: ShowYears(); return;
        case TickEvent::Merged:
            // Beeps only when the drawing saw a merge and sounds are on.
            if (drawing.MergeSeen() && IsSet(s.SoundsFlag)) host_.context().beep();
            HandleMerge(tick.merge);
            return;
    }
}

void PlanetViewWindow::HandleMerge(const MergeOutcome& out) {
    PlanetarySim& s = sim();
    const MergeTexts& t = traits_.texts;
    // With 3 planets remaining, this reads "3 планет)", which is appended to the pair or star
    // count text.
    const std::string count = std::to_string(out.remaining) + " планет)";
    std::string text;
    switch (out.message) {
        case MergeMessage::PairCount: text = t.pairCount + count; break;
        case MergeMessage::PairOneLeft: text = t.pairOne; break;
        case MergeMessage::StarCount: text = t.starCount + count; break;
        case MergeMessage::StarOneLeft: text = t.starOne; break;
        case MergeMessage::StarAllGone: text = t.starAll; break;
        case MergeMessage::PlanetOneIntoStar: text = t.planetOne; break;
    }
    // A merge that ends the run pauses as LightPause does and also disables go, so only a restart
    // can run again.
    if (out.endsRun) {
        runningFlag_ = kFalse;
        kit_->showRunCaption(false);
        kit_->goButton().setEnabled(false);
    }
    // The line is drawn into every pane, last pane first, and kept for messageLine().
    for (int i = traits_.paneCount - 1; i >= 0; --i) DrawMessageLine(*pictures_[i], s, geometry_, text);
    messageLine_ = text;
}

void PlanetViewWindow::FrameMenuOpened() {
    LightPause();
    // Opening the frame menu pauses, and restarts if every planet is gone.
    if (sim().PlanetCount == 0) RestartRun();
}

void PlanetViewWindow::SwitchView(std::int16_t frameMode) {
    // The new frame mode goes into the record before hiding; the host then shows the window for
    // that mode.
    sim().FrameMode = frameMode;
    hide();
    host_.ShowViewWindow();
}

// Resets the record before the input panel or example manager opens; nothing is redrawn, since the
// window is hidden.
void PlanetViewWindow::LeaveView() {
    PlanetarySim& s = sim();
    LightPause();
    if (s.PlanetCount < s.StartPlanetCount) RestoreInitialSet(s);
    ResetSimulation(s);
    ScaleView();
    hide();
}

void PlanetViewWindow::OpenInputFromView() {
    LeaveView();
    host_.panel().ShowInputPanel();
}

void PlanetViewWindow::OpenExamplesFromView() {
    LeaveView();
    host_.panel().ShowExampleManager();
}

void PlanetViewWindow::SelectTimeMarks(int n) {
    PlanetarySim& s = sim();
    s.MarksStyle = static_cast<std::int16_t>(n);
    // MarksStyle is stored even for 0 or an unchanged count. Those cases return before ticks per
    // mark or MarksPerYear change.
    if (n == 0 || s.MarksPerYear == n) return;
    // The ticks of a year stay the same; held wide, as one mark a year can need more than 16 bits.
    if (n == 1)
        s.TicksPerMark = KeepCount(static_cast<double>(s.TicksPerMark) * s.MarksPerYear);
    else
        s.TicksPerMark = KeepCount(s.TicksPerMark * (static_cast<double>(s.MarksPerYear) / n));
    // Ticks per year stay fixed: going from 12 marks of 100 ticks (1200 a year) to 2 gives 600
    // ticks per mark, and going to 1 gives 1200.
    tessmoor::setSpeedBarInterval(kit_->speedBar(), SpeedBarValueFor(s.SubstepsPerTick));
    s.MarksPerYear = n;
    RestartRun();
}

void PlanetViewWindow::IncreaseStep() {
    PlanetarySim& s = sim();
    // Fewer ticks per mark and more substeps per tick. From 12 ticks, 12 / 1.5 = 8 is under 10, so
    // it is set to 10 and Increase is disabled.
    s.TicksPerMark = KeepCount(s.TicksPerMark / 1.5);
    s.SubstepsPerTick = KeepCount(s.SubstepsPerTick * 1.5);
    decrease_->setEnabled(true);
    if (s.TicksPerMark < 10) {
        s.TicksPerMark = 10;
        increase_->setEnabled(false);
    }
    ComputeTimeStep(s);
}

void PlanetViewWindow::DecreaseStep() {
    PlanetarySim& s = sim();
    // From 3000 ticks, 3000 × 1.5 = 4500 is over 4000, so it is set to 4000 and Decrease is
    // disabled.
    s.TicksPerMark = KeepCount(s.TicksPerMark * 1.5);
    s.SubstepsPerTick = KeepCount(s.SubstepsPerTick / 1.5);
    increase_->setEnabled(true);
    if (s.TicksPerMark > 4000) {
        s.TicksPerMark = 4000;
        decrease_->setEnabled(false);
    }
    ComputeTimeStep(s);
}

void PlanetViewWindow::ApplyPictureColours() {
    const PlanetarySim& s = sim();
    // Each present picture takes the record's sky and drawing colours and is cleared to them.
    for (int i = 0; i < traits_.paneCount; ++i) {
        pictures_[i]->setBackColor(s.SkyColour);
        pictures_[i]->setForeColor(s.DrawingColour);
        pictures_[i]->clear();
    }
}

}  // namespace planetsystem
