// The run of the hodograph window: load, Go, Restart, the reset, the timer work, the kinds of
// motion, the speed box and the resizes.

#include "twobody/fiskell/ui/hodograph_window.h"

#include "common/core/numbers.h"
#include "common/draw/star_field.h"
#include "common/ui/app_context.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "common/ui/utf8_text.h"
#include "twobody/fiskell/model/hodograph_modes.h"
#include "twobody/fiskell/ui/hodograph_printing.h"
#include "twobody/ui/speed_box_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>

#include <cmath>

namespace fiskell {

using tessmoor::IsSet;
using tessmoor::kFalse;
using tessmoor::kTrue;
using tessmoor::utf8;

void HodographWindow::Load(const tessmoor::ScreenTwips& screen) {
    const tessmoor::BusyCursor busy;
    kit_->setHelpTopic(kPhysicsHelpTopic);
    options_.TraceWidth = 2;
    checkAllOptions();
    options_.Theory = true;
    run_.SecondHalfPending = kTrue;
    shared_.DecimalCommaFlag = tessmoor::AsFlag(ctx_.decimalComma());
    combo_->setCurrentIndex(0);
    run_.Mode = HodographMode::ellipse;
    // 1.2 through the bar: the box reads 1.20 in the bar's format, and the box's change takes it.
    speedEntry_->setBarPosition(1200);
    figure_->ApplyPalette(true);
    placeOnScreen(screen, 0.05, 0.05, 0.85, 0.85);
    ResetHodograph();
    // The timer ticks from the load on; a tick works only while the run runs.
    kit_->timer().start();
}

std::int32_t HodographWindow::starPairs() const {
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    return tessmoor::StarPairsForWindow(scale.toTwipsX(frameGeometry().width()),
                                        scale.toTwipsY(frameGeometry().height()), static_cast<double>(screen_.width));
}

void HodographWindow::ResetHodograph() {
    // The run takes the box's speed once its check passed. A speed typed and not yet checked (the
    // box not yet left) stays the box's own: the run keeps the speed it took last.
    const std::optional<double> v = checkedSpeed();
    const bool taken = v && twobody::SpeedVerdictIn(SettingsOf(run_.Mode), *v) == twobody::SpeedVerdict::accepted;
    if (taken) shared_.InitialSpeed = *v;
    ++resets_;
    doneLabel_->hide();
    tessmoor::Canvas* page = print_->activePage();
    if (page) {
        const tessmoor::PrintHostState& p = print_->printState();
        figure_->ArmPage(*page, {{p.PrintFigLeft, p.PrintFigTop, p.PrintFigWidth, p.PrintFigHeight},
                                 p.PrintLineWidth, p.PrintFrameFlag});
    } else {
        figure_->ReleasePage();
    }
    ResetHodographRun(run_, run_.Mode, shared_.InitialSpeed, page != nullptr);
    if (run_.Mode == HodographMode::parabola) shared_.InitialSpeed = run_.StartSpeed;
    figure_->DrawStart(IsSet(starsFlag_) ? &random_ : nullptr, starPairs());
    // A speed still waiting for its check is not yet used: the next Go takes it.
    if (taken) speedEntry_->markUsed();
}

void HodographWindow::Go() {
    const bool wasRunning = running();
    // While a figure is being printed every press begins the run afresh (a running run then
    // pauses at its start); otherwise a finished run, or one whose speed box shows a speed it has
    // not yet taken, starts again from its beginning, and a pause keeps the run where it is.
    if (print_->activePage() || (!wasRunning && (run_.Finished || speedNotYetUsed()))) {
        run_.Running = kFalse;
        ResetHodograph();
    }
    kit_->showRunCaption(!wasRunning);
    run_.Running = wasRunning ? kFalse : kTrue;
}

void HodographWindow::pause() {
    if (!running()) return;
    run_.Running = kFalse;
    kit_->showRunCaption(false);
}

void HodographWindow::Restart() {
    const bool wasRunning = running();
    run_.Running = kFalse;
    ResetHodograph();
    if (wasRunning) runOn();
}

void HodographWindow::runOn() {
    kit_->showRunCaption(true);
    run_.Running = kTrue;
}

void HodographWindow::StartPrintRun() {
    run_.Running = kFalse;
    ResetHodograph();
    runOn();
}

void HodographWindow::Tick() {
    if (!running()) return;
    // A figure finished during the run: the rest of the run is drawn on the screen only.
    if (figure_->printing() && !print_->activePage()) figure_->ReleasePage();
    switch (HodographTick(run_, *figure_, print_->rows())) {
        case HodographTickOutcome::moved:
        case HodographTickOutcome::segmentEnded: return;
        case HodographTickOutcome::turned: ctx_.beep(); return;
        case HodographTickOutcome::completed: completed(); return;
    }
}

void HodographWindow::completed() {
    kit_->setGoCaption(QStringLiteral("Пуск"));
    const char* text = run_.Mode == HodographMode::ellipse    ? kEllipseDoneText
                       : run_.Mode == HodographMode::parabola ? kParabolaDoneText
                                                              : kHyperbolaDoneText;
    QPalette palette = doneLabel_->palette();
    palette.setColor(QPalette::WindowText, QColor(figure_->palette().Label.r, figure_->palette().Label.g,
                                                  figure_->palette().Label.b));
    doneLabel_->setPalette(palette);
    doneLabel_->setText(QString::fromUtf8(text));
    doneLabel_->show();
    // The figure on the page is complete: the Print menu's work finishes it, leaving the window
    // and its finished figure as they are.
    if (print_->printState().PrintActive) print_->ShowPrintDialog(tessmoor::HostWindowOnEntry::Keep);
}

void HodographWindow::ChooseMode(HodographMode mode) {
    if (combo_->currentIndex() != static_cast<int>(mode)) combo_->setCurrentIndex(static_cast<int>(mode));
    if (mode == run_.Mode) return;
    if (running()) Go();
    run_.Mode = mode;
    const ModeSettings& m = SettingsOf(mode);
    speedBar_->setEnabled(m.BarEnabled);
    if (m.BarEnabled) {
        speedBar_->setRange(m.BarMinimum, m.BarMaximum);
        speedEntry_->setBarPosition(static_cast<int>(std::lround(m.ChosenSpeed * 1000)));
    }
    speedEntry_->writeValue(m.ChosenSpeed, QStringLiteral("0.000"));
    ResetHodograph();
}

void HodographWindow::speedTyped(const QString& text) {
    // A text that is no number yet (empty, a lone separator) keeps the last speed.
    if (const std::optional<double> v =
            tessmoor::parseLocaleNumber(text.toStdString(), IsSet(shared_.DecimalCommaFlag)))
        speedDraft_ = *v;
}

void HodographWindow::validateSpeed(tessmoor::NumericEntry& entry) {
    const ModeSettings& m = SettingsOf(run_.Mode);
    const bool inRange = twobody::SpeedVerdictIn(m, speedDraft_) == twobody::SpeedVerdict::accepted;
    // A box left empty or holding no number shows again the speed it held last.
    if (!entry.value() && inRange) {
        entry.showValueAgain(speedDraft_, QStringLiteral("0.00####"));
        return;
    }
    if (inRange) {
        if (m.BarEnabled) entry.setBarPosition(static_cast<int>(tessmoor::roundToInt16(speedDraft_ * 1000)));
        return;
    }
    holdSpeedInRange();
    if (run_.Mode != HodographMode::parabola) entry.returnFocus();
    Restart();
}

bool HodographWindow::holdSpeedInRange() {
    const ModeSettings& m = SettingsOf(run_.Mode);
    return twobody::holdStartSpeed(*speedEntry_,
                                    {m.Lowest, m.Highest, m.BarEnabled, m.ChosenSpeed,
                                     {utf8(m.Warning), utf8(twobody::kSpeedWarningTitle)}},
                                    speedDraft_, IsSet(shared_.DecimalCommaFlag));
}

void HodographWindow::applySky() {
    figure_->ApplyPalette(IsSet(darkFlag_));
    ResetHodograph();
}

}  // namespace fiskell
