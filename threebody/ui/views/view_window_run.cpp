// The run of a main view window: the start of a view, start and pause, restart, erase,
// reversal and the timer tick with its time marks, revolutions and endings.

#include <QLabel>
#include <QPushButton>

#include "common/ui/app_context.h"
#include "common/ui/run_window_kit.h"
#include "common/ui/window_kit.h"
#include "threebody/draw/frame_bodies.h"
#include "threebody/model/run_clock.h"
#include "threebody/model/run_reset.h"
#include "threebody/model/sky_colors.h"
#include "threebody/model/star_frames.h"
#include "threebody/ui/views/magnified_window.h"
#include "threebody/ui/views/three_body_views.h"
#include "threebody/ui/views/view_window.h"

namespace threebody {

// The counter shows the revolutions, PeriodCount.
void ViewWindow::SetCounterLabel() { kit_->showCounter(QString::number(state().PeriodCount)); }

void ViewWindow::EnableGo() { kit_->goButton().setEnabled(true); }

// runningFlag_, the run caption and the timer change together, so running() agrees with whether
// ticks arrive.
void ViewWindow::SetRunning(bool on) {
    runningFlag_ = AsFlag(on);
    kit_->showRunCaption(on);
    if (on) {
        timer().start();
    } else {
        timer().stop();
    }
}

// Unlike PauseIfRunning, this skips ToggleRun's osculating-orbit drawing and only stops the run.
void ViewWindow::StopRun() {
    if (running()) SetRunning(false);
}

// Going through the virtual ToggleRun keeps a program's override and the orbit drawing.
void ViewWindow::PauseIfRunning() {
    if (running()) ToggleRun();
}

// Each star is handled on its own: an unwanted window is hidden, a wanted one is shown, fitted and
// then redrawn, so the redraw uses the new fit.
void ViewWindow::ShowWantedAuxWindows() {
    const ThreeBodyState& s = state();
    for (const AuxStar star : {AuxStar::Light, AuxStar::Heavy}) {
        // A window the new parameters do not want would go on showing the old run's figure.
        if (!IsSet(star == AuxStar::Light ? s.LightAuxFlag : s.HeavyAuxFlag)) {
            views_.HideAuxWindow(star);
            continue;
        }
        views_.ShowAuxWindow(star);
        views_.FitAuxWindow(star);
        views_.RedrawAuxWindow(star);
    }
}

// The colours are set from the state before every redraw.
void ViewWindow::RedrawFigure() {
    SetColorsForRedraw(state());
    figure_->RedrawView(state());
}

// The orientation is read before ChooseScale, which may change it; a changed orientation or
// NewParamsFlag means a reset. E.g. same orientation and no new parameters: the stopping path only
// redraws, keeping the time step, while the other path still recomputes it.
void ViewWindow::StartViewAfterApply() {
    ThreeBodyState& s = state();
    const Flag wasPortrait = figure_->Pixels().PortraitFlag;
    const bool stopsUnlessChanged = profile_.viewStartStopsUnlessChanged;
    if (stopsUnlessChanged) {
        EnableGo();
        SetCounterLabel();
    }
    SyncOptionChecks();
    figure_->ChooseScale(s);
    const bool reset = figure_->Pixels().PortraitFlag != wasPortrait || IsSet(s.NewParamsFlag);
    if (stopsUnlessChanged) {
        // Qt activates a window whenever the user comes back to it, so the redraw belongs to
        // the start of the view, not to the activation; it draws with the scale just chosen.
        if (reset) {
            ResetSimulationState(s);
            SetCounterLabel();
        }
        RedrawFigure();
        if (reset) {
            ShowWantedAuxWindows();
            // The flag is cleared after the reset, so the next start of the view does not reset
            // again.
            s.NewParamsFlag = kFalse;
        }
        return;
    }
    if (reset) {
        ResetSimulationState(s);
        ShowWantedAuxWindows();
        s.NewParamsFlag = kFalse;
    }
    ComputeTimeStep(s);
    EnableGo();
    SetCounterLabel();
    RedrawFigure();
}

void ViewWindow::ToggleRun() {
    ThreeBodyState& s = state();
    if (IsSet(s.OsculOrbitsFlag)) {
        if (!isTwoPane() && s.SavedMoment.ticks == 0) {
            s.SavedMoment = {s.PeriodCount, s.MarkCount, s.TickCount};
        }
        UpdatePlanetFromStars(s);
        figure_->DrawRunToggleOrbits(s, views_.Wanted());
    }
    SetRunning(!running());
}

// EnableGo undoes EndRun's disabled Start. The profile chooses whether hidden but wanted magnified
// windows are redrawn too.
void ViewWindow::RestartRun() {
    ThreeBodyState& s = state();
    ResetSimulationState(s);
    RedrawFigure();
    EnableGo();
    SetCounterLabel();
    const AuxReach reach = profile_.restartRedrawsHiddenAuxWindows ? views_.Wanted() : views_.ShownAndWanted();
    if (reach.Light) views_.RedrawAuxWindow(AuxStar::Light);
    if (reach.Heavy) views_.RedrawAuxWindow(AuxStar::Heavy);
}

// The figure is always redrawn. Orbits go on the magnified windows only with the flag on and the
// run going (or paused, when the profile allows), never from the Planet view; the light window's
// only from a two-pane view.
void ViewWindow::EraseTraces() {
    ThreeBodyState& s = state();
    RedrawFigure();
    const bool orbits = IsSet(s.OsculOrbitsFlag) && (running() || !views_.profile().eraseOrbitsOnlyWhileRunning);
    if (!orbits || viewIndex_ == view::Planet) return;
    MagnifiedFigures& magnified = views_.magnifiedFigures();
    const AuxReach reach = views_.ShownAndWanted();
    if (reach.Heavy) {
        UpdatePlanetFromStars(s);
        magnified.DrawCurrentOsculatingOrbit(s, AuxStar::Heavy);
    }
    if (isTwoPane() && reach.Light) magnified.DrawCurrentOsculatingOrbit(s, AuxStar::Light);
}

void ViewWindow::ReverseMotion() { ReverseTime(state()); }

ClockRules ViewWindow::RunClockRules() const {
    ClockRules rules;
    rules.GrownExtents = figure_->GrownExtents();
    rules.RestartLimit = profile_.restartLimit;
    return rules;
}

// Start stays disabled until RestartRun or the start of a view calls EnableGo again.
void ViewWindow::EndRun() {
    ThreeBodyState& s = state();
    if (s.Print.SoundsFlag) views_.host().context().beep();
    kit_->showRunCaption(false);
    kit_->goButton().setEnabled(false);
    runningFlag_ = kFalse;
}

// ThreeBodyTick advances the model and draws through the figure for the shown and wanted windows;
// the window then acts on its outcome, while moves and marks need nothing more.
void ViewWindow::SimulationTick() {
    ThreeBodyState& s = state();
    ViewFigureTick drawing(*figure_, s, views_.ShownAndWanted());
    switch (ThreeBodyTick(s, RunClockRules(), drawing)) {
    case ThreeBodyTickOutcome::Ended: EndRun(); return;
    case ThreeBodyTickOutcome::Restarted: RestartRun(); return;
    case ThreeBodyTickOutcome::Revolution: SetCounterLabel(); return;
    case ThreeBodyTickOutcome::Moved:
    case ThreeBodyTickOutcome::Mark: return;
    }
}

}  // namespace threebody
