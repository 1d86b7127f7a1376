// The run of the hodograph window: load, Go, Restart, the reset, the timer work, the kinds of
// motion, the speed box and the resizes.

#include "twobody/fiskell/ui/hodograph_window.h"

#include "common/core/numbers.h"
#include "common/draw/star_field.h"
#include "common/ui/app_context.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "twobody/fiskell/model/hodograph_modes.h"
#include "twobody/fiskell/ui/hodograph_printing.h"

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

namespace {
QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

void HodographWindow::Load(const tessmoor::ScreenTwips& screen) {
    const tessmoor::BusyCursor busy;
    kit_->setHelpTopic(kPhysicsHelpTopic);
    options_.TraceWidth = 2;
    darkFlag_ = starsFlag_ = theoryFlag_ = kTrue;
    options_.Theory = true;
    for (const char* name : {"Mnu_Dark", "Mnu_Stars", "Mnu_Theor", "Mnu_Thick"})
        findChild<QAction*>(QString::fromUtf8(name))->setChecked(true);
    run_.SecondHalfPending = kTrue;
    shared_.DecimalCommaFlag = tessmoor::AsFlag(ctx_.decimalComma());
    combo_->setCurrentIndex(0);
    run_.Mode = HodographMode::ellipse;
    // 1.2 through the bar: the box reads 1.20 in the bar's format, and the box's change takes it.
    speedEntry_->setBarPosition(1200);
    figure_->ApplyPalette(true);
    screen_ = screen;
    tessmoor::placeByScreenFraction(*this, 0.05, 0.05, 0.85, 0.85, screen);
    layoutPictures();
    loaded_ = true;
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
}

void HodographWindow::Go() {
    const bool wasRunning = running();
    // A finished run starts again from its beginning, and so does every start while a figure is
    // being printed; a pause keeps the run where it is.
    if (!wasRunning && (run_.Finished || print_->activePage())) ResetHodograph();
    kit_->showRunCaption(!wasRunning);
    run_.Running = wasRunning ? kFalse : kTrue;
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
        case HodographTickEnd::moved:
        case HodographTickEnd::segmentEnded: return;
        case HodographTickEnd::turned: ctx_.beep(); return;
        case HodographTickEnd::completed: completed(); return;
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
    // The figure on the page is complete: the Print menu's work finishes it.
    if (print_->printState().PrintActive) print_->ShowPrintDialog();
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
        shared_.InitialSpeed = *v;
}

void HodographWindow::validateSpeed(tessmoor::NumericEntry& entry) {
    const ModeSettings& m = SettingsOf(run_.Mode);
    const SpeedVerdict verdict = CheckSpeed(run_.Mode, shared_.InitialSpeed);
    if (verdict == SpeedVerdict::accepted) {
        if (m.BarEnabled) entry.setBarPosition(static_cast<int>(tessmoor::roundToInt16(shared_.InitialSpeed * 1000)));
        return;
    }
    entry.warn({Utf8(m.Warning), Utf8(kSpeedWarningTitle)});
    if (run_.Mode == HodographMode::parabola) {
        entry.writeValue(m.ChosenSpeed, QStringLiteral("0.000"));
    } else {
        const bool below = verdict == SpeedVerdict::below;
        speedBar_->setValue(below ? speedBar_->minimum() : speedBar_->maximum());
        const double bound = below ? m.Lowest : m.Highest;
        entry.writeValue(bound, QStringLiteral("0.0##"));
        entry.returnFocus();
    }
    Restart();
}

void HodographWindow::applySky() {
    figure_->ApplyPalette(IsSet(darkFlag_));
    ResetHodograph();
}

bool HodographWindow::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the speed bar restarts the run with the speed it set.
    if (watched == speedBar_ && event->type() == QEvent::FocusOut && loaded_) Restart();
    return QMainWindow::eventFilter(watched, event);
}

void HodographWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutPictures();
    if (loaded_ && !isMinimized()) ResetHodograph();
}

}  // namespace fiskell
