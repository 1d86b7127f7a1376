// The window's run: load, Go, Restart, the reset and redraw, the timer work, the examples,
// resizing and the quit.

#include "twobody/vaunder/ui/precession_window.h"

#include "common/core/numbers.h"
#include "common/draw/star_field.h"
#include "common/ui/app_context.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/named_menus.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include <cmath>

namespace vaunder {

using tessmoor::IsSet;
using tessmoor::kFalse;
using tessmoor::kTrue;

namespace {
const QString kReadyCaption = QString::fromUtf8("&Старт");

// The tick's sink: a data row of each draw step, then the step on the picture.
class RowsAndPicture final : public PrecessionSink {
public:
    RowsAndPicture(PrecessionPrintHost& print, PrecessionPicture& figure, const PrecessionRun& run)
        : print_(print), figure_(figure), run_(run) {}
    void satelliteMoved() override {
        print_.writeRow(run_.satellite);
        figure_.satelliteMoved();
    }
    void timeMark() override { figure_.timeMark(); }

private:
    PrecessionPrintHost& print_;
    PrecessionPicture& figure_;
    const PrecessionRun& run_;
};
}  // namespace

QString PrecessionWindow::formatted(double value, const char* pattern) const {
    return QString::fromStdString(tessmoor::formatNumber(value, pattern, IsSet(shared_.DecimalCommaFlag)));
}

void PrecessionWindow::Load(const tessmoor::ScreenTwips& screen) {
    const tessmoor::BusyCursor busy;
    hidePanel();
    kit_->setHelpTopic(kPhysicsHelpTopic);
    shared_.DecimalCommaFlag = tessmoor::AsFlag(ctx_.decimalComma());
    shared_.Print.DecimalCommaFlag = ctx_.decimalComma();
    run_.RunningFlag = kFalse;
    run_.StarsFlag = kTrue;
    run_.TheorFlag = kTrue;
    run_.OsculFlag = kFalse;
    run_.DarkSkyFlag = kTrue;
    run_.BrightPointFlag = kFalse;
    run_.MarksFlag = kFalse;
    // Every option item starts with the mark of its flag (time marks and the bright point off).
    const std::pair<const char*, tessmoor::Flag> marks[] = {
        {"Mnu_Stars", run_.StarsFlag}, {"Mnu_Theor", run_.TheorFlag}, {"Mnu_Oscul", run_.OsculFlag},
        {"Mnu_Dark", run_.DarkSkyFlag}, {"Mnu_Head", run_.BrightPointFlag}, {"Mnu_Marks", run_.MarksFlag}};
    for (const auto& [name, flag] : marks) findChild<QAction*>(QString::fromUtf8(name))->setChecked(IsSet(flag));
    figure_->ApplySkyColors();
    run_.TraceWidth = 1;
    tessmoor::markNamedItems(*this, {"Mnu_Thick"}, false);
    SetDefaultInputs();
    // The defaults pass every check: they are the record's first values.
    writeRecord(draft_);
    checkedDraft_ = draft_;
    screen_ = screen;
    // 2 % of the screen from its top is less than a title bar: the window goes down as far as its
    // title bar needs to stay on the screen.
    tessmoor::placeByScreenFractionWithTitleBar(*this, 0.02, 0.02, 0.55, 0.90, screen);
    updateCharacteristicSpeeds();
    loaded_ = true;
    // The timer runs from the start; its event does nothing while the run is paused.
    timer().start();
}

int PrecessionWindow::starPairs() const {
    return tessmoor::StarPairsFor(picture_->width() * picture_->twipsPerPixelX(), static_cast<double>(screen_.width));
}

void PrecessionWindow::showReadOuts() {
    kit_->showCounter(formatted(run_.Time, "#0.00"), 0);
    kit_->showCounter(formatted(shared_.Oblateness, "0.000"), 1);
    kit_->showCounter(formatted(shared_.MinDistance, "#0.000"), 2);
    kit_->showCounter(formatted(shared_.MaxDistance, "#0.000"), 3);
    kit_->showCounter(formatted(shared_.StartSpeed, "0.000"), 4);
}

void PrecessionWindow::ResetPrecession() {
    const tessmoor::BusyCursor busy;
    vaunder::ResetPrecession(shared_, run_);
    print_->writeRow(run_.satellite);
    figure_->FitScale();
    fallen_ = false;
    kit_->goButton().setEnabled(true);
    if (running()) kit_->showRunCaption(true);
    else kit_->setGoCaption(kReadyCaption);
    showReadOuts();
    RedrawScene();
}

void PrecessionWindow::RedrawScene() {
    const tessmoor::BusyCursor busy;
    figure_->RedrawPrecessionScene(random_, starPairs());
}

void PrecessionWindow::Go() {
    if (fallen_) return;  // Go stays disabled until the next reset
    if (running()) {
        kit_->restartButton().setText(QString::fromUtf8("&Рестарт"));
        kit_->showRunCaption(false);
        run_.RunningFlag = kFalse;
        const tessmoor::BusyCursor busy;
        if (IsSet(run_.TheorFlag)) figure_->DrawCurrentConic();
        if (IsSet(run_.OsculFlag)) {
            if (shared_.Print.PrintActive && !IsSet(run_.TheorFlag)) figure_->DrawCurrentConic();
            figure_->DrawOsculatingOrbit();
        }
        return;
    }
    if (panelOpen()) {
        if (!panelAccepted()) return;
        hidePanel();
        ResetPrecession();
        Go();
        return;
    }
    run_.Speed = static_cast<float>(std::hypot(run_.satellite.vx, run_.satellite.vy));
    if (run_.CallCounter != 0 && (IsSet(run_.OsculFlag) || IsSet(run_.TheorFlag))) figure_->DrawVelocityArrow();
    kit_->showRunCaption(true);
    showReadOuts();
    run_.RunningFlag = kTrue;
}

void PrecessionWindow::Restart() {
    if (panelOpen()) {
        if (!panelAccepted()) return;
        hidePanel();
        ResetPrecession();
        return;
    }
    if (shared_.Print.PrintActive || print_->dataFileOpen()) {
        print_->finishArmedFigure();
        Go();
    }
    run_.RunningFlag = kFalse;
    ResetPrecession();
}

void PrecessionWindow::StartPrintedFigure() {
    // The page is touched only by the reset, once the figure's geometry is known: no arrow or
    // conic of the run before lands on it.
    run_.RunningFlag = kFalse;
    hidePanel();
    ResetPrecession();
}

void PrecessionWindow::PrecessionTick() {
    RowsAndPicture sink(*print_, *figure_, run_);
    if (vaunder::PrecessionTick(shared_, run_, sink) == PrecessionTickOutcome::fell) {
        figure_->ShowFall();
        fallen_ = true;
        kit_->goButton().setEnabled(false);
    }
    kit_->showCounter(formatted(run_.Time, "#0.00"), 0);
}

void PrecessionWindow::ChooseExample(const PrecessionExample& example) {
    kit_->setHelpTopic(example.helpTopic);
    distanceEntry_->setText(formatted(example.startDistance, "0.0##"));
    velocityEntry_->setText(formatted(example.startSpeed, std::string(example.speedPattern).c_str()));
    oblatEntry_->setText(formatted(example.oblateness, "0.0####"));
    // An example's values pass every check: the record takes them as the boxes show them.
    writeRecord(draft_);
    checkedDraft_ = draft_;
    ResetPrecession();
}

void PrecessionWindow::toggleBrightPoint() {
    run_.BrightPointFlag = tessmoor::checkFlag(*mnuHead_);
    figure_->SwapMarkerStyle(IsSet(run_.BrightPointFlag));
}

void PrecessionWindow::quit() {
    print_->finishAndSend();
    ctx_.quit(0);
}

void PrecessionWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutControls();
    restartOnWindowEvent();
}

void PrecessionWindow::restartOnWindowEvent() {
    if (!loaded_) return;
    // The panel closes without its checks, dropping its draft: the run starts again from the
    // record, which holds accepted values only.
    hidePanel();
    Restart();
}

}  // namespace vaunder
