// Printing a stretch of the flight from the main window: the Print menu, the recording frame
// and its button, and the replay onto the page.

#include "maneuvers/ui/maneuver_window.h"
#include "common/ui/utf8_text.h"

#include <QGroupBox>
#include <QPushButton>

#include "common/ui/busy_cursor.h"
#include "common/ui/live_print_entry.h"
#include "common/ui/picture_box.h"
#include "common/ui/print_dialog.h"
#include "common/ui/window_kit.h"
#include "common/ui/app_context.h"
#include "maneuvers/draw/flight_print.h"
#include "maneuvers/model/print_replay.h"
#include "maneuvers/ui/relative_window.h"

namespace maneuvers {

using tessmoor::utf8;
using tessmoor::IsSet;

void ManeuverWindow::setPrintActive(bool on) {
    s_.PrintActive = tessmoor::AsFlag(on);
    if (printState_) printState_->PrintActive = on;
}

void ManeuverWindow::ShowPrintDialog() {
    if (!printDialog_) return;
    const bool frameShown = printFrame_->isVisible();
    // A stretch being recorded goes onto the page first, as the second press puts it there; the
    // dialog's own finish would leave its figure empty, the flight being drawn only by the replay.
    finishStretchOrGiveUpFrame();
    if (panel_->isVisible()) restartFlight(RestartScale::Default);
    const tessmoor::LivePrintEntryOutcome outcome = tessmoor::RunLivePrintEntry(
        ctx_.dialogs(), *printDialog_, *this, printerAvailable_ ? printerAvailable_() : true);
    // The dialog has finished a stretch being recorded and is back at its start: the recording
    // frame goes, and the next Start brings it back.
    if (frameShown && outcome == tessmoor::LivePrintEntryOutcome::DialogShown) closeRecordingFrame();
}

void ManeuverWindow::StartPrintRecording() {
    restartFlight(RestartScale::Kept);
    armRecording();
}

void ManeuverWindow::armRecording() {
    if (printState_ && printState_->PrintRelativeFlag) {
        printDialog_->hideDialog();
        redrawRelative();
    }
    beginButton_->setText(utf8("Начать"));
    printFrame_->show();
    printFrame_->raise();
    // The dialog stands over this window: it leaves Старт and the frame's buttons in sight.
    if (printDialog_ && printDialog_->isVisible()) {
        const auto onScreen = [](const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); };
        tessmoor::moveClearOf(*printDialog_, onScreen(*printFrame_).united(onScreen(kit_->goButton())));
    }
    printStartStep_ = printEndStep_ = 0;
    setPrintActive(false);
}

void ManeuverWindow::PressBegin() {
    if (!IsSet(s_.PrintActive)) {
        printStartStep_ = s_.StepCount;
        s_.PrintInertialExtents = PlaneExtents{0.1f, -0.1f, 0.1f, -0.1f};
        s_.PrintRelativeExtents = PlaneExtents{0.05f, -0.05f, 0.05f, static_cast<float>(-1.1 * (1 - s_.EarthRadius))};
        setPrintActive(true);
        beginButton_->setText(utf8("Закончить"));
        kit_->goButton().setFocus();
        return;
    }
    // Too short a stretch of a flight still going is not printed.
    if (s_.StepCount <= 100 && !IsSet(s_.RunEnded)) return;
    finishRecordedStretch();
}

void ManeuverWindow::finishRecordedStretch() {
    if (!IsSet(s_.PrintActive) || !printDialog_) return;
    const tessmoor::BusyCursor busy;
    // The open panel stays over the picture: the restart that follows redraws it.
    const bool inputOpen = panel_->isVisible();
    if (!inputOpen) RedrawMainPicture();
    printEndStep_ = s_.StepCount;
    beginButton_->setText(utf8("Начать"));
    if (relative_ && relative_->isVisible()) relative_->hide();
    printDialog_->showDialog();
    printDialog_->setStatus(tessmoor::rgb(0, 0, 255), utf8("Подождите ..."));
    printTrajectory(inputOpen);
    printState_->PrintPageDirty = true;
    printFrame_->hide();
    printDialog_->ringFinish();
    setPrintActive(false);
    printDialog_->enableEject();
}

void ManeuverWindow::finishStretchOrGiveUpFrame() {
    finishRecordedStretch();
    // A frame still waiting for its first press has nothing to print: the figure begun for it is
    // given up, the header and legend its Start put on the sheet with it.
    if (printDialog_ && printFrame_->isVisible()) printDialog_->cancelFigure();
}

void ManeuverWindow::endStretchBeforeRestart() {
    if (!IsSet(s_.PrintActive)) return;
    if (s_.StepCount > printStartStep_) {
        finishRecordedStretch();
    } else {
        armRecording();
    }
}

void ManeuverWindow::printTrajectory(bool flightAsFlown) {
    tessmoor::Canvas* page = printDialog_->page();
    if (!page) return;
    const tessmoor::PrintHostState& p = *printState_;
    const PrintFigureBox box{static_cast<double>(p.PrintFigLeft),  static_cast<double>(p.PrintFigTop),
                             static_cast<double>(p.PrintFigWidth), static_cast<double>(p.PrintFigHeight),
                             p.PrintLineWidth,                      p.PrintInertialFlag,
                             p.PrintRelativeFlag,                   p.PrintFrameFlag};
    // The replay flies the record again from its start; the flight, which goes on after the
    // press, takes up its own state again afterwards.
    const ManeuverShared flight = s_;
    if (flightAsFlown && flightAtInput_) s_ = *flightAtInput_;
    FlightPrint figure(*page, s_, box, printStartStep_);
    StartReplay(s_);
    figure.background();
    ReplayFlight(s_, printEndStep_, figure);
    s_ = flight;
}

void ManeuverWindow::closeRecordingFrame() {
    setPrintActive(false);
    beginButton_->setText(utf8("&Начать"));
    printStartStep_ = printEndStep_ = 0;
    printFrame_->hide();
}

void ManeuverWindow::CancelRecording() {
    closeRecordingFrame();
    if (!printDialog_) return;
    printDialog_->cancelFigure();
    if (printDialog_->isVisible()) printDialog_->ringReset();
}

void ManeuverWindow::RecordingCancelledByDialog() { closeRecordingFrame(); }

}  // namespace maneuvers
