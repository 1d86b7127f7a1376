// The run of the main window: load, Start/Pause, Restart, the timer work, the scale and the
// redraw, the launch mode, the sky and the resizes.

#include "ballistics/ui/ballistic_window.h"

#include "ballistics/draw/magnifier_view.h"
#include "ballistics/draw/scene_geometry.h"
#include "ballistics/model/launch_list.h"
#include "ballistics/model/launch_run.h"
#include "ballistics/ui/launch_input_panel.h"
#include "ballistics/ui/magnifier_window.h"
#include "ballistics/ui/varnok_examples.h"
#include "ballistics/ui/varnok_print.h"
#include "common/ui/app_context.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/named_menus.h"
#include "common/ui/picture_box.h"

#include <QAction>
#include <QEvent>
#include <QPushButton>
#include <QResizeEvent>

namespace ballistics {

using tessmoor::IsSet;
using tessmoor::kFalse;
using tessmoor::kTrue;
using tessmoor::nearestInteger;

namespace {
QString fromStd(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

void BallisticWindow::Load(const tessmoor::ScreenTwips& screen) {
    const tessmoor::BusyCursor busy;
    screen_ = screen;
    kit_->setHelpTopic(kVarnokHelpTopic);
    BallisticShared& s = model_.shared;
    BallisticRun& run = model_.run;
    s.CurrentHelpContext = kVarnokHelpTopic;
    panel_->hide();
    s.DecimalCommaFlag = tessmoor::AsFlag(ctx_.decimalComma());

    run.Running = kFalse;
    s.MagnifierOpen = kFalse;
    s.SequentialFlag = kTrue;
    s.NaturalUnitsFlag = kTrue;
    s.TheoreticalFlag = kTrue;
    s.BrightPointFlag = kTrue;
    s.AutoscaleFlag = kTrue;
    s.TimeMarksFlag = kTrue;
    run.AutoStart = kFalse;
    options_ = SceneOptions{};
    tessmoor::markNamedItems(
        *this, {"Mnu_Autoscaling", "Mnu_Marks", "Mnu_Dark", "Mnu_Stars", "Mnu_Theor", "Mnu_Head", "Mnu_Traces"}, true);
    tessmoor::markNamedItems(*this, {"Mnu_Simultaneous", "Mnu_Thick", "Mnu_Sounds", "Mnu_Auto"}, false);
    figure_->ApplySkyColors();
    s.CurrentLaunch = 1;
    panel_->LoadDefaults();
    panel_->MirrorFlags();

    tessmoor::placeByScreenFractionWithTitleBar(*this, 0, 0.025, 0.5, 0.95, screen);
    tessmoor::placeByScreenFractionWithTitleBar(*magnifier_, 0.5, 0.025, 0.475, 0.95, screen);
    s.MagnifierRescaleSkip = kFalse;
    loaded_ = true;
    layoutPicture();
    ComputeScale();
    Restart();
    // The timer ticks all the time; the running flag decides whether a tick works.
    timer().start();
}

int BallisticWindow::starPairs(int pixelWidth) const {
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    if (screen_.width <= 0) return 1;
    const double pairs = 120 * scale.toTwipsX(pixelWidth) / static_cast<double>(screen_.width);
    return nearestInteger(pairs, kPixelLow, kPixelHigh) + 1;
}

void BallisticWindow::ComputeScale() {
    const FigureBox box = printFigureBox();
    extent_ = ComputeSceneExtent(model_, picture_->width(), picture_->height(), box.Width, box.Height);
    ApplySceneExtent(model_, extent_);
    figure_->FitScale(extent_);
    fitPage();
}

void BallisticWindow::showClock() { kit_->showCounter(fromStd(FlightClockText(model_))); }

void BallisticWindow::showCaptions() {
    kit_->setGoCaption(fromStd(model_.run.GoCaption));
    kit_->restartButton().setText(fromStd(model_.run.RestartCaption));
}

void BallisticWindow::mirrorLaunchMode() {
    mnuSimultaneous_->setChecked(!IsSet(model_.shared.SequentialFlag));
    updateZoomItem();
}

void BallisticWindow::prepareLaunches() {
    if (IsSet(model_.shared.SequentialFlag)) {
        PrepareSequentialLaunch(model_);
        figure_->SequentialPrepared();
        if (LaunchPagePicture* page = armedPage()) page->SequentialPrepared();
        if (IsSet(model_.shared.MagnifierOpen)) OpenMagnifier();
    } else {
        PrepareSimultaneousLaunches(model_);
        figure_->SimultaneousPrepared();
    }
    showCaptions();
}

void BallisticWindow::RedrawScene() {
    const tessmoor::BusyCursor busy;
    figure_->DrawScene(random_, starPairs(picture_->width()));
    if (model_.shared.LaunchCount() == 1) model_.shared.SequentialFlag = kTrue;
    mirrorLaunchMode();
    panel_->MirrorFlags();
    showClock();
    LaunchPagePicture* page = armedPage();
    if (IsSet(model_.shared.TheoreticalFlag)) {
        figure_->DrawAllTheoreticalTrajectories();
        if (page) page->DrawAllOsculatingEllipses();
    }
    prepareLaunches();
    model_.run.StepsSinceMark = 0;
    if (page) page->PrintScene();
}

void BallisticWindow::Go() {
    BallisticShared& s = model_.shared;
    BallisticRun& run = model_.run;
    if (panel_->isVisible()) {
        panel_->hide();
        setMinimumForPanel(false);
        ComputeScale();
        RedrawScene();
        Go();
        return;
    }
    if (IsSet(s.SequentialFlag)) {
        if (running()) {
            run.Running = kFalse;
            run.GoCaption = "&Пуск";
            run.RestartCaption = "&Рестарт";
            showCaptions();
            showClock();
            if (IsSet(s.TheoreticalFlag)) {
                drawOsculatingConic();
                if (LaunchPagePicture* page = armedPage()) page->DrawOsculatingEllipse(s.CurrentLaunch, run.Body);
            }
            return;
        }
        LaunchPagePicture* page = armedPage();
        if (s.StepCount != 0) {
            if (isMaximized() && IsSet(s.TheoreticalFlag)) {
                drawOsculatingConic();
                if (page) page->DrawOsculatingEllipse(s.CurrentLaunch, run.Body);
            }
        } else {
            PrepareSequentialLaunch(model_);
            figure_->SequentialPrepared();
            if (IsSet(s.MagnifierOpen)) OpenMagnifier();
            run.StepsSinceMark = 0;
            figure_->DrawSequentialStart();
            if (page) {
                page->SequentialPrepared();
                page->DrawSequentialStart();
            }
            if (IsSet(s.MagnifierOpen)) magnifier_->figure().DrawSequentialStart();
        }
        run.RestartCaption = "&Пуск";
    } else {
        if (running()) {
            run.Running = kFalse;
            run.GoCaption = "&Пуск";
            showCaptions();
            showClock();
            return;
        }
        figure_->DrawSimultaneousStart(run.FlightClock == 0, s.StepCount == 0);
        if (static_cast<double>(s.StepCount) >= s.StepLimit) s.StepCount = 0;
    }
    run.GoCaption = "&Пауза";
    showCaptions();
    run.Running = kTrue;
}

void BallisticWindow::Restart() {
    BallisticShared& s = model_.shared;
    BallisticRun& run = model_.run;
    ResizeRunBodies(model_);
    // A figure being printed, or a data file being written, is finished first.
    if (printingUnderway()) print_->FinishFromRestart();
    run.FlightClock = 0;
    if (panel_->isVisible()) {
        panel_->hide();
        setMinimumForPanel(false);
        ComputeScale();
    } else if (IsSet(s.SequentialFlag)) {
        if (running()) {
            run.Running = kFalse;
            s.StepCount = 0;
            s.CurrentLaunch = s.CurrentLaunch >= s.LaunchCount() ? 1 : s.CurrentLaunch + 1;
            Go();
            return;
        }
        s.CurrentLaunch = 1;
    }
    run.Running = kFalse;
    run.RestartCaption = "&Рестарт";
    RedrawScene();
}

void BallisticWindow::Tick() {
    LaunchPagePicture* page = armedPage();
    PrintedLaunchSink sink(*tickSink_, page, print_->dataFileOpen() ? print_.get() : nullptr);
    const LaunchTickOutcome out = LaunchTick(model_, sink);
    if (!out.worked) return;
    if (out.beep) ctx_.beep();
    // A finished simultaneous run is prepared afresh at once; the clock shows the time it ended on.
    if (IsSet(model_.shared.SequentialFlag)) {
        showClock();
    } else {
        kit_->showCounter(fromStd(FlightClockText(model_, out.flightClock)));
    }
    if (out.ended || out.paused) showCaptions();
    if (out.autoStart) Go();
}

void BallisticWindow::AcceptPanel() {
    const tessmoor::BusyCursor busy;
    panel_->hide();
    setMinimumForPanel(false);
    ComputeScale();
    model_.shared.CurrentLaunch = 1;
    RedrawScene();
    if (IsSet(model_.run.AutoStart)) Go();
}

void BallisticWindow::ShowInputPanel() {
    if (running()) Go();
    CloseMagnifier();
    setMinimumForPanel(true);
    layoutPicture();
    // A closed panel opens on what the run has; an open one keeps its draft.
    if (!panel_->isVisibleTo(this)) panel_->dropDraft();
    panel_->show();
    panel_->raise();
    panel_->RefillLaunchList();
    panel_->MirrorFlags();
}

void BallisticWindow::SwitchLaunchMode() {
    BallisticShared& s = model_.shared;
    model_.run.Running = kFalse;
    // The item's mark was flipped by the click: checked means the launches now run at once.
    if (!mnuSimultaneous_->isChecked()) {
        s.CurrentLaunch = 1;
    } else {
        CloseMagnifier();
    }
    s.SequentialFlag = tessmoor::AsFlag(!mnuSimultaneous_->isChecked());
    updateZoomItem();
    panel_->MirrorFlags();
    prepareLaunches();
    if (IsSet(model_.run.AutoStart)) Go();
}

void BallisticWindow::ApplyExampleOrPrintStart() {
    BallisticShared& s = model_.shared;
    ResizeRunBodies(model_);
    panel_->hide();
    setMinimumForPanel(false);
    model_.run.Running = kFalse;
    s.CurrentLaunch = 1;
    for (const auto& [name, flag] : {std::pair{"Mnu_Theor", s.TheoreticalFlag}, std::pair{"Mnu_Head", s.BrightPointFlag},
                                     std::pair{"Mnu_Autoscaling", s.AutoscaleFlag}, std::pair{"Mnu_Marks", s.TimeMarksFlag}})
        findChild<QAction*>(QString::fromUtf8(name))->setChecked(IsSet(flag));
    mirrorLaunchMode();
    panel_->MirrorFlags();
    kit_->setHelpTopic(s.CurrentHelpContext);
    UpdateDragCeiling(model_);
    ComputeScale();
    RedrawScene();
    model_.run.GoCaption = "&Старт";
    showCaptions();
    // Started with an example on the command line, the program shows the flight magnified.
    if (startedWithExample_ && IsSet(s.SequentialFlag) && !IsSet(s.PrintActive)) OpenMagnifier();
}

void BallisticWindow::applySky() {
    figure_->ApplySkyColors();
    RedrawScene();
}

void BallisticWindow::toggleBrightPoint() {
    model_.shared.BrightPointFlag = tessmoor::checkFlag(*mnuHead_);
    figure_->RestyleHeads();
    if (IsSet(model_.shared.MagnifierOpen)) magnifier_->figure().RestyleHeads();
}

void BallisticWindow::afterResize() {
    layoutPicture();
    if (!loaded_ || isMinimized()) return;
    ComputeScale();
    // The window grown for the input panel it is opening: the scene is drawn at the new size
    // and the panel stays open (a resize of the user's closes it through Restart).
    if (panel_->isVisible() && size() == enlargedForPanel_) {
        enlargedForPanel_ = QSize();
        RedrawScene();
        return;
    }
    // A running launch pauses first, so that Restart draws the scene again at the new scale
    // instead of flying the next launch over traces of the old one. Restart closes the panel
    // without its checks: its draft is dropped, and the run keeps what it had.
    if (running()) Go();
    Restart();
}

void BallisticWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    afterResize();
}

void BallisticWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && loaded_) {
        page_.FlushTrace();
        activatedWhilePrinting();
    }
}

void BallisticWindow::windowStateChanged() {
    if (!loaded_) return;
    // Minimised, the window has paused (the kit's pause) and waits as it is, its magnifier hidden
    // with it; restored, its Restart shows the magnifier again where it was open.
    if (isMinimized()) {
        magnifier_->hide();
        return;
    }
    if (isMaximized()) CloseMagnifier();
    updateZoomItem();
    afterResize();
}

}  // namespace ballistics
