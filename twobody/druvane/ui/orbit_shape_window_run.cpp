// The run of the orbit-shape window: load, Go, pause, restart, the reset, the timer work, the
// shapes, the speed box and the resizes.

#include "twobody/druvane/ui/orbit_shape_window.h"

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "common/ui/utf8_text.h"
#include "twobody/druvane/model/orbit_shape_modes.h"
#include "twobody/druvane/ui/orbit_shape_printing.h"
#include "twobody/ui/speed_box_parts.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace druvane {

using tessmoor::IsSet;
using tessmoor::kFalse;
using tessmoor::kTrue;
using tessmoor::utf8;

namespace {
const float kEscapeSpeed = static_cast<float>(std::sqrt(2.0));
}  // namespace

void OrbitShapeWindow::Load(const tessmoor::ScreenTwips& screen) {
    const tessmoor::BusyCursor busy;
    kit_->setHelpTopic(kPhysicsHelpTopic);
    checkAllOptions();
    options_.Predicted = true;
    options_.TraceWidth = 2;
    run_.IncomingPending = kTrue;
    combo_->setCurrentIndex(0);
    run_.Mode = OrbitMode::ellipse;
    figure_->ApplyPalette(true);
    shared_.DecimalCommaFlag = tessmoor::AsFlag(ctx_.decimalComma());
    // 1.2 through the bar: the box reads 1.20 in the bar's format, and its change takes it.
    speedEntry_->setBarPosition(1200);
    placeOnScreen(screen, 0.05, 0.05, 0.8, 0.8);
    RestartRun();
}

std::int32_t OrbitShapeWindow::starPairs() const {
    if (screen_.width <= 0) return 0;
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    const double n = 40 * (scale.toTwipsX(frameGeometry().width()) + scale.toTwipsY(frameGeometry().height())) /
                     static_cast<double>(screen_.width);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(tessmoor::roundHalfEven(n).value_or(0), 0, 32767));
}

void OrbitShapeWindow::ResetOrbitShape() {
    ++resets_;
    // The run takes the box's speed once its check passed. A speed typed and not yet checked (the
    // box not yet left) stays the box's own: the run keeps the speed it took last.
    const std::optional<double> v = checkedSpeed();
    const bool taken =
        v && twobody::SpeedVerdictIn(SettingsOf(run_.Mode), static_cast<float>(*v)) == twobody::SpeedVerdict::accepted;
    if (taken) shared_.InitialSpeed = static_cast<float>(*v);
    secondLabel().setText(utf8(SettingsOf(run_.Mode).ChartLabel));
    secondLabel().adjustSize();
    keepSecondLabelOverPicture();
    tessmoor::Canvas* page = run_.Mode == OrbitMode::ellipse ? print_->activePage() : nullptr;
    if (page) {
        const tessmoor::PrintHostState& p = print_->printState();
        figure_->ArmPage(*page, {{p.PrintFigLeft, p.PrintFigTop, p.PrintFigWidth, p.PrintFigHeight}, p.PrintLineWidth});
    } else {
        figure_->ReleasePage();
    }
    const float typed = shared_.InitialSpeed;
    ResetOrbitShapeRun(run_, run_.Mode, typed, page != nullptr);
    shared_.InitialSpeed = run_.Speed;
    // A hyperbola too slow for its shape runs at 1.44, and its box says so.
    if (run_.Mode == OrbitMode::hyperbola && run_.Speed != typed) speedEntry_->writeValue(run_.Speed, QStringLiteral("0.00#"));
    figure_->DrawStart(IsSet(starsFlag_) ? &random_ : nullptr, starPairs());
    // A speed still waiting for its check is not yet used: the next Go takes it.
    if (taken) speedEntry_->markUsed();
}

void OrbitShapeWindow::ToggleRun() {
    // A finished run, a run in the last unmarked interval of an open half, and a start with a
    // speed the box shows and the run has not taken begin afresh and run. While a figure is
    // printed every press begins afresh: a run going then pauses at its start, as Пуск's "Пауза"
    // said, and a run waiting runs.
    const bool printing = print_->printState().PrintActive;
    const bool pausesAtItsStart = printing && running();
    if (printing || run_.MarkCount == run_.MarksPerRun || run_.Finished || (!running() && speedNotYetUsed()))
        RestartRun();
    setRunning(!pausesAtItsStart && !running());
}

void OrbitShapeWindow::setRunning(bool start) {
    kit_->showRunCaption(start);
    run_.Running = start ? kTrue : kFalse;
    if (start) {
        kit_->timer().start();
    } else {
        kit_->timer().stop();
    }
}

void OrbitShapeWindow::Pause() {
    if (!running()) return;
    run_.Running = kFalse;
    kit_->showRunCaption(false);
    kit_->timer().stop();
}

void OrbitShapeWindow::RestartRun() {
    run_.MarkCount = 0;
    run_.Running = kFalse;
    kit_->timer().stop();
    ResetOrbitShape();
    kit_->setGoCaption(QStringLiteral("&Старт"));
}

void OrbitShapeWindow::StartPrintRun() {
    // Only the ellipse is printed: the dialog is put away when another shape is chosen.
    if (!print_->printState().PrintActive || run_.Mode != OrbitMode::ellipse) return;
    // The printed run starts from its beginning and runs, whether a run was going or not.
    RestartRun();
    setRunning(true);
}

void OrbitShapeWindow::Tick() {
    if (!running()) return;
    // A figure finished during the run: the rest of the run is drawn on the screen only.
    if (figure_->printing() && !print_->activePage()) figure_->ReleasePage();
    if (OrbitShapeTick(run_, *figure_, print_->rows()) == OrbitShapeTickOutcome::completed) completed();
}

void OrbitShapeWindow::completed() {
    kit_->setGoCaption(run_.Mode == OrbitMode::parabola ? QStringLiteral("Пуск") : QStringLiteral("&Пуск"));
    // The figure on the page is complete: the Print menu's work finishes it, leaving the window
    // and its finished figure as they are.
    if (run_.Mode == OrbitMode::ellipse && print_->printState().PrintActive)
        print_->ShowPrintDialog(tessmoor::HostWindowOnEntry::Keep);
}

void OrbitShapeWindow::ChooseShape(OrbitMode mode) {
    if (combo_->currentIndex() != static_cast<int>(mode)) combo_->setCurrentIndex(static_cast<int>(mode));
    Pause();
    if (mode == run_.Mode) return;
    run_.Mode = mode;
    printItem_->setEnabled(mode == OrbitMode::ellipse);
    if (mode != OrbitMode::ellipse) print_->PutAwayOutsideEllipse();
    const ShapeSettings& s = SettingsOf(mode);
    speedBar_->setEnabled(s.BarEnabled);
    switch (mode) {
        case OrbitMode::ellipse:
            speedBar_->setRange(s.BarMinimum, s.BarMaximum);
            speedEntry_->setBarPosition(s.BarChosen);
            speedEntry_->writeValue(1.22, QStringLiteral("0.0#"));
            break;
        case OrbitMode::parabola: speedEntry_->writeValue(kEscapeSpeed, QStringLiteral("0.000")); break;
        case OrbitMode::hyperbola:
            speedBar_->setRange(s.BarMinimum, s.BarMaximum);
            speedEntry_->setBarPosition(s.BarChosen);
            break;
    }
    ResetOrbitShape();
}

void OrbitShapeWindow::EraseFigure() { figure_->Erase(IsSet(starsFlag_) ? &random_ : nullptr, starPairs()); }

void OrbitShapeWindow::speedTyped(const QString& text) {
    // A text that is no number yet (empty, a lone separator) keeps the last speed.
    if (const std::optional<double> v = tessmoor::parseLocaleNumber(text.toStdString(), IsSet(shared_.DecimalCommaFlag)))
        speedDraft_ = static_cast<float>(*v);
}

void OrbitShapeWindow::validateSpeed(tessmoor::NumericEntry& entry) {
    // An empty box, or one that reads as no number, shows the speed it had.
    if (!tessmoor::parseLocaleNumber(speedText_->text().toStdString(), IsSet(shared_.DecimalCommaFlag)))
        entry.setText(utf8(tessmoor::formatNumber(speedDraft_, "0.0######", IsSet(shared_.DecimalCommaFlag))));
    const auto v = static_cast<float>(speedDraft_);
    const ShapeSettings& s = SettingsOf(run_.Mode);
    if (holdSpeedInRange()) {
        if (run_.Mode != OrbitMode::parabola) entry.returnFocus();
        return;
    }
    if (s.BarEnabled) entry.setBarPosition(tessmoor::roundToInt16(static_cast<double>(v) * 1000));
    speedDraft_ = v;
    // The speed the run already took (the box passed through, a key typed and erased) leaves the
    // run as it is.
    if (entry.changedSinceUsed()) RestartRun();
}

bool OrbitShapeWindow::holdSpeedInRange() {
    const ShapeSettings& s = SettingsOf(run_.Mode);
    // The bounds and the speed are single-precision numbers, compared as such.
    return twobody::holdStartSpeed(*speedEntry_,
                                    {s.Lowest, s.Highest, s.BarEnabled, kEscapeSpeed,
                                     {utf8(s.Warning), utf8(twobody::kSpeedWarningTitle)}},
                                    static_cast<float>(speedDraft_), IsSet(shared_.DecimalCommaFlag));
}

void OrbitShapeWindow::applySky() {
    figure_->ApplyPalette(IsSet(darkFlag_));
    ResetOrbitShape();
}

}  // namespace druvane
