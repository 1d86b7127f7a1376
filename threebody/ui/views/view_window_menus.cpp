// The menus of a main view window: options, time marks, step, zoom, help, and the items that
// open the example manager and the parameter panel.

#include <QAction>

#include "common/ui/app_context.h"
#include "common/ui/busy_cursor.h"
#include "threebody/model/extents.h"
#include "threebody/model/step_counts.h"
#include "threebody/ui/views/three_body_views.h"
#include "threebody/ui/views/view_window.h"

namespace threebody {

namespace {

// Keep leaves the item's enabled state as it is; Enable enables it, and any other value disables
// it.
void Apply(QAction& item, MenuChange change) {
    if (change != MenuChange::Keep) item.setEnabled(change == MenuChange::Enable);
}

}  // namespace

// Option kinds this window lacks have a null slot in options_ and are skipped, so one sync serves
// windows with different option sets. Thick is checked whenever the trace width differs from 1,
// e.g. width 2 checks it and width 1 clears it.
void ViewWindow::SyncOptionChecks() {
    const ThreeBodyState& s = state();
    const auto check = [this](OptionItem item, bool on) {
        if (QAction* a = options_[static_cast<std::size_t>(item)]) a->setChecked(on);
    };
    check(OptionItem::Dark, IsSet(s.DarkSkyFlag));
    check(OptionItem::Head, IsSet(s.BrightPointFlag));
    check(OptionItem::Stars, IsSet(s.StarsFlag));
    check(OptionItem::Oscul, IsSet(s.OsculOrbitsFlag));
    check(OptionItem::Traces, IsSet(s.TracesFlag));
    check(OptionItem::Thick, s.TraceWidth != 1);
    SetAuxItemChecked(AuxStar::Light, IsSet(s.LightAuxFlag));
    SetAuxItemChecked(AuxStar::Heavy, IsSet(s.HeavyAuxFlag));
}

// Slot 0 holds the light-star item and slot 1 the heavy-star item; a null slot is skipped.
void ViewWindow::SetAuxItemChecked(AuxStar star, bool checked) {
    if (QAction* item = auxItems_[star == AuxStar::Light ? 0 : 1]) item->setChecked(checked);
}

// Both items are enabled without consulting the step limits; the next IncreaseStep or DecreaseStep
// sets them again from the model's answer.
void ViewWindow::EnableStepItems() {
    increase_->setEnabled(true);
    decrease_->setEnabled(true);
}

// The run restarts only when the model's call returns true; otherwise it goes on untouched.
void ViewWindow::SelectTimeMarks(int marksPerPeriod) {
    if (threebody::SelectTimeMarks(state(), marksPerPeriod)) RestartRun();
}

// The model changes the step within profile_.steps and says, for each item, whether to enable,
// disable or keep it; then the run always restarts.
void ViewWindow::IncreaseStep() {
    const StepMenuChange change = threebody::IncreaseStep(state(), profile_.steps);
    Apply(*increase_, change.Increase);
    Apply(*decrease_, change.Decrease);
    RestartRun();
}

void ViewWindow::DecreaseStep() {
    const StepMenuChange change = threebody::DecreaseStep(state(), profile_.steps);
    Apply(*increase_, change.Increase);
    Apply(*decrease_, change.Decrease);
    RestartRun();
}

// The host writes the colour fields and the picture colours first, so the redraws below use them.
// Magnified windows are redrawn only if they are both shown and wanted.
void ViewWindow::DarkSkyToggled() {
    views_.host().ApplySkyColors();
    RedrawFigure();
    const AuxReach reach = views_.ShownAndWanted();
    if (reach.Light) views_.RedrawAuxWindow(AuxStar::Light);
    if (reach.Heavy) views_.RedrawAuxWindow(AuxStar::Heavy);
}

// The erase redraws the figure; the magnified windows are redrawn when wanted, shown or not,
// unlike the dark-sky toggle.
void ViewWindow::StarsToggled() {
    EraseTraces();
    const AuxReach wanted = views_.Wanted();
    if (wanted.Light) views_.RedrawAuxWindow(AuxStar::Light);
    if (wanted.Heavy) views_.RedrawAuxWindow(AuxStar::Heavy);
}

// A two-pane window redraws only its own figure and leaves the magnified windows as they are.
void ViewWindow::BrightPointToggled() {
    RedrawFigure();
    if (isTwoPane()) return;
    const AuxReach wanted = views_.Wanted();
    if (wanted.Light) views_.RedrawAuxWindow(AuxStar::Light);
    if (wanted.Heavy) views_.RedrawAuxWindow(AuxStar::Heavy);
}

// Hidden magnified windows are left alone. A shown one is only relabelled when the profile does
// not redraw on zoom; otherwise it is redrawn only if its star's flag in the state wants it.
void ViewWindow::ZoomStep(ZoomDirection direction) {
    ThreeBodyState& s = state();
    figure_->Zoom(s, direction);
    RedrawFigure();
    for (const AuxStar star : {AuxStar::Light, AuxStar::Heavy}) {
        if (!views_.AuxShown(star)) continue;
        if (!profile_.zoomRedrawsAuxWindows) {
            views_.LabelAuxWindow(star);
        } else if (IsSet(star == AuxStar::Light ? s.LightAuxFlag : s.HeavyAuxFlag)) {
            views_.RedrawAuxWindow(star);
        }
    }
}

// The run is not restarted, so it goes on at the new scale.
void ViewWindow::RescaleFromExtents() {
    figure_->ScaleFromExtents(state());
    RedrawFigure();
}

// The inner block ends the busy cursor before RestartRun redraws.
void ViewWindow::RestoreOriginalScale() {
    {
        const tessmoor::BusyCursor busy;
        PrecomputeExtents(state());
        figure_->RestoreOriginalScale(state());
    }
    RestartRun();
}

// The pause comes first, so a hidden window's timer does not keep ticking; then both magnified
// windows and this window are hidden before the example manager shows.
void ViewWindow::OpenExamples() {
    PauseIfRunning();
    views_.HideAuxWindow(AuxStar::Light);
    views_.HideAuxWindow(AuxStar::Heavy);
    hide();
    views_.host().ShowExampleManager();
}

// This window stays shown; only a two-pane window hides the magnified windows.
void ViewWindow::OpenSettings() {
    PauseIfRunning();
    if (isTwoPane()) {
        views_.HideAuxWindow(AuxStar::Light);
        views_.HideAuxWindow(AuxStar::Heavy);
    }
    views_.host().ShowSettingsPanel();
}

}  // namespace threebody
