// The run of the main window: load, Go, Restart, the full redraw and the timer work.

#include "twobody/hestrin/ui/binary_star_window.h"

#include "common/core/numbers.h"
#include "common/draw/star_field.h"
#include "common/ui/app_context.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/live_data_file.h"
#include "common/ui/named_menus.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "common/ui/print_dialog.h"
#include "twobody/hestrin/ui/binary_relative_window.h"

#include <QAction>
#include <QGroupBox>
#include <QRadioButton>
#include <QLabel>
#include <QPushButton>

namespace hestrin {

using tessmoor::IsSet;
using tessmoor::kFalse;
using tessmoor::kTrue;

void BinaryStarWindow::TickSink::timeMark() { w_.figure_->timeMark(); }

void BinaryStarWindow::TickSink::drawStep() {
    if (w_.dataFile_ && w_.dataFile_->isOpen()) w_.dataFile_->writeRow(DataRowOf(w_.run_));
    w_.figure_->drawStep();
}

void BinaryStarWindow::TickSink::runEnded() { w_.figure_->runEnded(); }

void BinaryStarWindow::Load(const tessmoor::ScreenTwips& screen) {
    const tessmoor::BusyCursor busy;
    kit_->setHelpTopic(kHelpTopic);
    panel_->hide();
    shared_.DecimalCommaFlag = tessmoor::AsFlag(ctx_.decimalComma());
    run_.Running = kFalse;
    shared_.StarsFlag = kTrue;
    shared_.DarkSkyFlag = kTrue;
    run_.TheorFlag = kTrue;
    run_.BrightPointFlag = kTrue;
    run_.MarksFlag = kTrue;
    run_.CentreFrameFlag = kTrue;
    run_.TracesFlag = kTrue;
    run_.TraceWidth = 1;
    tessmoor::markNamedItems(*this, {"Mnu_Marks", "Mnu_Dark", "Mnu_Stars", "Mnu_Theor", "Mnu_Traces"}, true);
    tessmoor::markNamedItems(*this, {"Mnu_Thick"}, false);
    SetDefaultInputs();
    takeDraft();
    screen_ = screen;
    tessmoor::placeByScreenFraction(*this, 0.05, 0.05, 0.45, 0.85, screen);
    tessmoor::placeInTwips(*rel_, 0.5 * static_cast<double>(screen.width), 0.05 * static_cast<double>(screen.height) + 950,
                           0.45 * static_cast<double>(screen.width), 0.85 * static_cast<double>(screen.height) - 950);
    sink_ = std::make_unique<TickSink>(*this);
    // The timer runs from the load on; a tick does nothing while the run is not going.
    kit_->timer().start();
    loaded_ = true;
    layoutPicture();
}

void BinaryStarWindow::ToggleRun() {
    if (running()) {
        kit_->showRunCaption(false);
        run_.Running = kFalse;
        return;
    }
    if (panel_->isVisible()) {
        hidePanel();
        RestartAndRedraw();
        ToggleRun();
        return;
    }
    kit_->showRunCaption(true);
    if (run_.StepCount == 0) figure_->drawStartImages();
    run_.Running = kTrue;
    if (!kit_->timer().isActive()) kit_->timer().start();
}

void BinaryStarWindow::RestartRun() {
    hidePanel();
    run_.Running = kFalse;
    RestartAndRedraw();
    kit_->setGoCaption(QStringLiteral("&Старт"));
}

void BinaryStarWindow::StartPrintRun() {
    RestartRun();
    ToggleRun();
}

// Whatever path applies the panel comes here, so every input is brought into its range first:
// a box that never lost the focus (the context menu's Go, an option that restarts) has not
// been checked, and a speed of 0 would put the stars on a straight fall through each other.
void BinaryStarWindow::applyPanel() {
    if (!ClampInputs(shared_, run_)) return;
    massEntry_->writeValue(shared_.MassRatio, QStringLiteral("0.0#####"));
    velocityEntry_->writeValue(shared_.RelativeSpeed, QStringLiteral("0.0######"));
    velcenEntry_->writeValue(shared_.CentreSpeed, QStringLiteral("0.0#####"));
    draft_ = recordValues();
}

void BinaryStarWindow::RestartAndRedraw() {
    if (!loaded_) return;
    const bool wasRunning = running();
    run_.Running = kFalse;
    hidePanel();
    applyPanel();
    ComputeDrift(shared_, run_);
    if (tessmoor::Canvas* page = printDialog_ ? printDialog_->activePage() : nullptr)
        figure_->setPage(*page, printDialog_->hostFigure());
    else
        figure_->clearPage();
    figure_->layout(picture_->width(), picture_->height());
    showRelativeCaption();
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    const std::int32_t pairs =
        tessmoor::StarPairsFor(scale.toTwipsX(width()), static_cast<double>(screen_.width));
    figure_->drawSky(IsSet(shared_.StarsFlag), pairs, random_);
    ResetRun(shared_, run_,
             DrawStepSizes{static_cast<double>(screen_.width), static_cast<double>(screen_.height),
                           scale.toTwipsX(picture_->width()), scale.toTwipsY(picture_->height())});
    figure_->drawInitialScene();
    StartVelocity(shared_, run_);
    updateInfoLabels();
    if (wasRunning) ToggleRun();
}

void BinaryStarWindow::Tick() {
    if (!running()) return;
    // A figure finished or dropped in the dialog is no longer drawn on.
    if (figure_->page() && !(printDialog_ && printDialog_->activePage())) figure_->clearPage();
    if (BinaryStarTick(run_, *sink_) == BinaryStarTickOutcome::ended) kit_->showRunCaption(false);
    showTime();
}

void BinaryStarWindow::showTime() {
    kit_->showCounter(*labelTime_, QString::fromStdString(tessmoor::formatNumber(
                                        run_.PeriodsElapsed, "#0.000", IsSet(shared_.DecimalCommaFlag))));
}

void BinaryStarWindow::updateInfoLabels() {
    const bool comma = IsSet(shared_.DecimalCommaFlag);
    const bool centre = IsSet(run_.CentreFrameFlag);
    auto shown = [comma](double v, const char* pattern) {
        return QString::fromStdString(tessmoor::formatNumber(v, pattern, comma));
    };
    kit_->showCounter(*labelRatio_, shown(shared_.MassRatio, "#0.00#"));
    kit_->showCounter(*labelRelat_, shown(shared_.RelativeSpeed, "#0.00#"));
    kit_->showCounter(*labelCenter_, shown(centre ? 0.0 : shared_.CentreSpeed, "#0.00#"));
    kit_->showCounter(*labelAngle_, shown(centre ? 0.0 : run_.AngleDeg, "#00.0#"));
    showTime();
}

void BinaryStarWindow::setFrame(bool centre) {
    run_.CentreFrameFlag = tessmoor::AsFlag(centre);
    mnuCenter_->setChecked(centre);
    mnuCenter2_->setChecked(centre);
    optionCenter_->setChecked(centre);
    optionArbitrary_->setChecked(!centre);
}

void BinaryStarWindow::ToggleCentreFrame() {
    const bool before = IsSet(run_.CentreFrameFlag);
    // The restart takes the panel's boxes as they show; a box's warning leaves the frame as it was.
    if (!tessmoor::commitEditedEntries(*this)) {
        setFrame(before);
        return;
    }
    setFrame(!before);
    ComputeDrift(shared_, run_);
    if (isVisible()) RestartAndRedraw();
}

}  // namespace hestrin
