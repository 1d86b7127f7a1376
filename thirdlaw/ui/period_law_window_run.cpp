// The run of the main window: load, Go, Restart, the reset, the timer work and the resizes.

#include "thirdlaw/ui/period_law_window.h"

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/named_menus.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/paced_label.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_kit.h"
#include "thirdlaw/model/period_law_inputs.h"
#include "thirdlaw/model/period_law_run.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

namespace thirdlaw {

using tessmoor::IsSet;
using tessmoor::kFalse;
using tessmoor::kTrue;

void PeriodLawWindow::Load(const tessmoor::ScreenTwips& screen) {
    // DecimalCommaFlag is set before ChooseInput, because ShowInputLabels formats every value with
    // it.
    const tessmoor::BusyCursor busy;
    kit_->setHelpTopic(kPhysicsHelpTopic);
    shared_.DecimalCommaFlag = tessmoor::AsFlag(ctx_.decimalComma());

    SetFromSpeedBar(state_, kSpeedBarStart);
    // The defaults overwrite the bar's quantised values, so the box starts at an axis of exactly
    // 4, not the 3.9989 of bar position 26457.
    SetDefaultOrbit(state_);

    // Kept before placement; starPairs sizes the star field against this width.
    screen_ = screen;
    tessmoor::placeByScreenFraction(*this, 0.05, 0.05, 0.45, 0.85, screen);

    state_.RunningFlag = kFalse;
    shared_.StarsFlag = kTrue;
    state_.TheorFlag = kTrue;
    shared_.DarkSkyFlag = kTrue;
    state_.MarksFlag = kTrue;
    shared_.TracesFlag = kTrue;
    figure_->ApplySkyColors();
    state_.LineWidth = 1;
    tessmoor::markNamedItems(*this, {"Mnu_Marks", "Mnu_Theor"}, true);
    tessmoor::markNamedItems(*this, {"Mnu_Thick"}, false);

    // Cleared so that the next choice never counts as a repeat, and ShowInputLabels always runs.
    inputChosen_ = false;
    ChooseInput(InputQuantity::semiMajorAxis);
    // Marks the shown text as used, so the first Go does not take it for a changed value and
    // reset.
    velocityEntry_->markUsed();
    // Set last: resizes and state changes from here on restart the run.
    loaded_ = true;
}

void PeriodLawWindow::showTime() {
    kit_->showCounter(*labelTime_, QString::fromStdString(tessmoor::formatNumber(
                                       state_.ElapsedTime, "#0.000", IsSet(shared_.DecimalCommaFlag))));
}

// Scales the star count by the window's outer size in twips against the width of the screen it was
// loaded on.
int PeriodLawWindow::starPairs() const {
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    return StarPairsFor(scale.toTwipsX(frameGeometry().width()), scale.toTwipsY(frameGeometry().height()),
                        static_cast<double>(screen_.width));
}

void PeriodLawWindow::ResetPeriodLaw() {
    const tessmoor::BusyCursor busy;
    const bool running = IsSet(state_.RunningFlag);
    kit_->showRunCaption(running);
    // The flag is true when the picture is wider than it is tall.
    ResetPeriodLawRun(state_, picture_->width() > picture_->height());
    figure_->FitScale();
    figure_->DrawStartState(random_, starPairs());
    // A window reset while it runs (a new sky) goes on from the start: its markers must stand
    // there, or the next frame's exclusive-or removal would paint them for good.
    if (running) figure_->DrawStartMarkers();
}

void PeriodLawWindow::Go() {
    // The box's value changed since the last reset (Go's commit took it): the run starts afresh.
    if (velocityEntry_->changedSinceUsed()) {
        ResetPeriodLaw();
        velocityEntry_->markUsed();
    }
    if (IsSet(state_.RunningFlag)) {
        kit_->showRunCaption(false);
        state_.RunningFlag = kFalse;
        timer().stop();
        return;
    }
    kit_->showRunCaption(true);
    // Only at step 0, and only once: a reset while running has already drawn the markers.
    if (state_.StepCount == 0 && !figure_->startMarkersDrawn()) figure_->DrawStartMarkers();
    state_.RunningFlag = kTrue;
    timer().start();
}

void PeriodLawWindow::Restart() {
    // Marked first, so the Go that stops a running window does not see a change and reset a second
    // time.
    velocityEntry_->markUsed();
    if (IsSet(state_.RunningFlag)) Go();
    ResetPeriodLaw();
    ShowInputLabels();
}

void PeriodLawWindow::PeriodLawTick() {
    const PeriodLawTickOutcome outcome = thirdlaw::PeriodLawTick(state_, IsSet(state_.MarksFlag), *figure_);
    showTime();
    // A run lasts exactly one period; once completed, the timer stops and the run caption returns
    // to its stopped form.
    if (outcome == PeriodLawTickOutcome::completed) {
        timer().stop();
        kit_->showRunCaption(false);
    }
}

void PeriodLawWindow::applySky() {
    figure_->ApplySkyColors();
    ResetPeriodLaw();
}

void PeriodLawWindow::toggleBrightPoint() {
    shared_.BrightPointFlag = tessmoor::checkFlag(*mnuHead_);
    figure_->SwapMarkerStyle(IsSet(shared_.BrightPointFlag));
}

void PeriodLawWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutControls();
    // Before the load ends, a resize only lays out the controls.
    if (loaded_) Restart();
}

}  // namespace thirdlaw
