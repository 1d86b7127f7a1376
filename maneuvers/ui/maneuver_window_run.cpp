// The run of the main window: Go, Restart, Erase, the pushes, the timer work, the panel's OK,
// the scales, the redraws, the options and the resizes.

#include "maneuvers/ui/maneuver_window.h"
#include "common/ui/utf8_text.h"
#include "common/ui/window_showing.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "common/ui/print_dialog.h"
#include "maneuvers/model/maneuver_list.h"
#include "maneuvers/ui/relative_window.h"

namespace maneuvers {

using tessmoor::utf8;
using tessmoor::IsSet;
using tessmoor::kFalse;
using tessmoor::kTrue;

int ManeuverWindow::starPairs(int pictureWidth) const {
    return IsSet(options_.StarsFlag) ? StarPairs(pictureWidth, screenPixelWidth(*this)) : 0;
}

void ManeuverWindow::ShowElapsedTime() {
    const bool natural = IsSet(s_.NaturalUnitsFlag);
    kit_->showCounter(*timeLabel_, QString::fromStdString(tessmoor::formatNumber(
                                       s_.ElapsedTime, natural ? "#0.000" : "h:nn:ss", IsSet(s_.DecimalCommaFlag))));
}

void ManeuverWindow::selectExecuteMode(bool execute) {
    reproduce_->setChecked(execute);
    store_->setChecked(!execute);
}

void ManeuverWindow::showOrientation() {
    const bool vertical = s_.CurrentManeuver.Orientation == kOrientVertical;
    bySpace_->setChecked(vertical);
    byVelocity_->setChecked(!vertical);
}

void ManeuverWindow::DefaultScale() {
    UpdateDerivedInputs(s_);
    rescale_->setEnabled(false);
    s_.ExtentsRecordedFlag = kFalse;
    s_.ScaleFromExtentsFlag = kFalse;
    s_.EscapeRadius = ComputeEscapeRadius(s_);
    s_.InertialExtents = PlaneExtents{0.1f, -0.1f, 0.1f, -0.1f};
    s_.RelativeExtents = PlaneExtents{0.05f, -0.05f, 0.05f, static_cast<float>(-1.1 * (1 - s_.EarthRadius))};
    figure_->setGeometry(DefaultMainScale(picture_->width(), picture_->height(), s_));
}

void ManeuverWindow::RescaleFromExtents() {
    UpdateDerivedInputs(s_);
    figure_->setGeometry(MainScaleFromExtents(picture_->width(), picture_->height(), s_));
}

PlaneExtents ManeuverWindow::shownInertialExtents() const {
    // The record's extents while the picture stands fitted to them; after a flight widened them
    // (the picture keeping its scale), or in the default scale, the extents that show the picture
    // as it stands.
    const MainGeometry& g = figure_->geometry();
    if (g.FromExtents && SamePlacing(g, MainScaleFromExtents(g.Width, g.Height, s_))) return s_.InertialExtents;
    return ExtentsShowing(g);
}

PlaneExtents ManeuverWindow::shownRelativeExtents() const {
    return relative_ ? relative_->shownExtents() : s_.RelativeExtents;
}

void ManeuverWindow::RedrawMainPicture() {
    panel_->hide();
    drawMainPicture();
}

void ManeuverWindow::drawMainPicture() {
    figure_->setPalette(SkyPalette(IsSet(options_.DarkSkyFlag)));
    figure_->redraw(s_, random_, starPairs(picture_->width()), options_.TraceWidth, NextManeuverLine(s_));
    ShowElapsedTime();
}

void ManeuverWindow::drawPictures() {
    drawMainPicture();
    redrawRelative();
}

void ManeuverWindow::restartFlight(RestartScale scale, bool panelStays) {
    s_.RunningFlag = kFalse;
    s_.ExecuteMode = kTrue;
    RestartSimulation(s_);
    if (scale == RestartScale::Default) {
        DefaultScale();
        if (relative_) relative_->ScaleDefault();
    } else if (scale == RestartScale::FromExtents) {
        RescaleFromExtents();
        if (relative_) relative_->ScaleFromExtents();
    } else {
        // The extents the erased flight widened choose no scale here: the picture keeps the one it
        // shows, with the Earth and the markers of the flight that starts. The relative window's
        // full redraw takes its Earth at its own scale.
        figure_->setGeometry(KeepingScale(figure_->geometry(), s_));
    }
    kit_->setGoCaption(utf8("&Старт"));
    selectExecuteMode(true);
    showOrientation();
    if (!panelStays) panel_->hide();
    drawPictures();
}

void ManeuverWindow::takeDraft() {
    const bool restarts = panel_->draftChangesTheFlight();
    panel_->takeDraft();
    if (!restarts) return;
    endStretchBeforeRestart();
    restartFlight(RestartScale::Kept, true);
}

void ManeuverWindow::redrawRelative() {
    if (relativeShown()) relative_->Redraw();
}

void ManeuverWindow::ApplySkyColors() { figure_->setPalette(SkyPalette(IsSet(options_.DarkSkyFlag))); }

void ManeuverWindow::skyChanged() {
    ApplySkyColors();
    RedrawMainPicture();
    redrawRelative();
}

void ManeuverWindow::Go() {
    if (panel_->isVisible()) {
        if (IsSet(s_.InputsChanged)) {
            AcceptPanel();
            return;
        }
        RedrawMainPicture();
        redrawRelative();
        Go();
        return;
    }
    if (IsSet(s_.RunEnded)) {
        endStretchBeforeRestart();
        restartFlight(RestartScale::Kept);
        Go();
        return;
    }
    if (running()) {
        kit_->showRunCaption(false);
        s_.RunningFlag = kFalse;
        ShowElapsedTime();
        return;
    }
    kit_->showRunCaption(true);
    s_.RunningFlag = kTrue;
    timer().start();
}

void ManeuverWindow::Restart() {
    // A recording broken off by Restart is printed as far as it came, with its caption.
    finishRecordedStretch();
    restartFlight(RestartScale::Kept);
}

void ManeuverWindow::Erase() {
    if (panel_->isVisible() && IsSet(s_.InputsChanged)) {
        AcceptPanel();
        return;
    }
    RedrawMainPicture();
}

void ManeuverWindow::Tick() {
    // The tick lets events run between its steps; a timer event among them waits for the next.
    if (inTick_) return;
    inTick_ = true;
    const ManeuverTickOutcome result = ManeuverTick(s_, *sink_);
    inTick_ = false;
    if (result.revolutionClosed) rescale_->setEnabled(true);
}

void ManeuverWindow::runEnded(const char* message, bool restartCaption) {
    if (IsSet(s_.SoundsFlag)) ctx_.beep();
    figure_->statusLine(message);
    // A stopped flight's Go restarts it, whether it landed or flew away.
    if (restartCaption) kit_->setGoCaption(utf8("&Рестарт"));
}

void ManeuverWindow::Push(int direction) {
    if (panel_->isVisible()) {
        AcceptPanel();
        return;
    }
    const ImpulseEvent e = PushShip(s_, direction);
    selectExecuteMode(false);
    sink_->impulse(e);
    ShowElapsedTime();
    panel_->refreshRows();
    figure_->statusLine(NextManeuverLine(s_));
}

void ManeuverWindow::storeClicked() {
    s_.ExecuteMode = kFalse;
    if (!panel_->isVisible()) figure_->statusLine(NextManeuverLine(s_));
}

void ManeuverWindow::reproduceClicked() {
    if (ReproduceModeRestarts(s_, panel_->isVisible())) endStretchBeforeRestart();
    bool restarted = false;
    if (!SelectReproduceMode(s_, panel_->isVisible(), restarted)) {
        selectExecuteMode(false);
        return;
    }
    if (restarted) restartFlight(RestartScale::Kept);
    showOrientation();
    if (!panel_->isVisible()) figure_->statusLine(NextManeuverLine(s_));
}

void ManeuverWindow::AcceptPanel() {
    if (!panel_->stationClearsAtmosphere()) return;
    endStretchBeforeRestart();
    // A command from outside the panel took its values already; the panel's own Ok takes them here.
    if (panel_->isVisible()) panel_->takeDraft();
    // Unchanged inputs keep the extents a flight recorded; before any, the pictures' default scale.
    RestartScale scale = RestartScale::Default;
    if (!IsSet(s_.InputsChanged)) {
        scale = IsSet(s_.ExtentsRecordedFlag) ? RestartScale::FromExtents : RestartScale::Kept;
    }
    s_.InputsChanged = kFalse;
    if (relativeShown()) relative_->show();
    restartFlight(scale);
}

void ManeuverWindow::OpenInput() {
    if (running()) Go();
    flightAtInput_ = s_;
    panel_->open();
}

void ManeuverWindow::Zoom(double factor) {
    if (IsSet(s_.ScaleFromExtentsFlag)) {
        PlaneExtents& e = s_.InertialExtents;
        const auto f = static_cast<float>(factor);
        e = PlaneExtents{e.xmax * f, e.xmin * f, e.ymax * f, e.ymin * f};
        RescaleFromExtents();
    } else {
        // The largest height shown is held to the station's height and to its input range, so
        // that zooming in cannot make the scale grow without bound.
        s_.MaxHeight = std::clamp(factor * (1 + s_.MaxHeight) - 1, s_.InitialHeight, 10.0);
        DefaultScale();
    }
    RedrawMainPicture();
    if (relativeShown()) relative_->ShowMainZoomCaption();
}

void ManeuverWindow::recordConic(const std::optional<ShipConic>& conic) {
    if (!conic) return;
    WidenByOrbitPoints(s_, conic->Points);
    s_.ExtentsRecordedFlag = kTrue;
    rescale_->setEnabled(true);
}

bool ManeuverWindow::optionTakesPanel(QAction& item, std::int16_t flag) {
    if (tessmoor::commitEditedEntries(item)) return true;
    item.setChecked(IsSet(flag));
    return false;
}

void ManeuverWindow::toggleTheory() {
    if (!optionTakesPanel(*theory_, s_.TheoryCurveFlag)) return;
    const bool on = !IsSet(s_.TheoryCurveFlag);
    // As every option that restarts the flight: with nothing flown since "Начать" the frame waits
    // for the new flight, where Restart would print the empty stretch. A stretch being recorded is
    // printed with the option it was flown with, before the option changes.
    endStretchBeforeRestart();
    if (on) recordConic(figure_->osculatingOrbit(s_));
    s_.TheoryCurveFlag = tessmoor::AsFlag(on);
    theory_->setChecked(on);
    Restart();
}

void ManeuverWindow::toggleBrightPoint() {
    if (!optionTakesPanel(*bright_, s_.BrightPointFlag)) return;
    const bool wasRunning = running();
    if (wasRunning) Go();
    endStretchBeforeRestart();
    s_.BrightPointFlag = tessmoor::checkFlag(*bright_);
    restartFlight(RestartScale::Kept);
    if (wasRunning) Go();
}

void ManeuverWindow::ShowRelative(bool global) {
    if (!relative_) return;
    s_.RelativeViewOn = kTrue;
    s_.RelativeViewGlobal = tessmoor::AsFlag(global);
    tessmoor::showNormalThroughTheWindowManager(*relative_);
    if (global && IsSet(s_.ExtentsRecordedFlag)) {
        relative_->ScaleFromExtents();
    } else {
        relative_->ScaleDefault();
    }
    relative_->Redraw();
}

void ManeuverWindow::Examples() {
    if (running()) Go();
    if (relative_) relative_->hide();
    if (openExamples_) openExamples_();
}

void ManeuverWindow::SyncOptionMarks() {
    auto mark = [this](const char* name, tessmoor::Flag flag) {
        if (auto* item = findChild<QAction*>(QString::fromUtf8(name))) item->setChecked(IsSet(flag));
    };
    mark("Mnu_Theory", s_.TheoryCurveFlag);
    mark("Mnu_Marks", s_.TimeMarksFlag);
    mark("Mnu_Bright", s_.BrightPointFlag);
    mark("Mnu_Traces", s_.TracesFlag);
    mark("Mnu_Sounds", s_.SoundsFlag);
    mark("Mnu_Dark", options_.DarkSkyFlag);
    mark("Mnu_Stars", options_.StarsFlag);
}

void ManeuverWindow::FillPanel() {
    panel_->dropDraft();
    // The panel shows the list's last delta-v; the flight starts with the list's first entry.
    LoadCurrentManeuver(s_, 0);
    showOrientation();
    panel_->showDirection(s_.CurrentManeuver.Direction);
}

void ManeuverWindow::ApplyExample() {
    FillPanel();
    s_.InputsChanged = kFalse;
    SyncOptionMarks();
    kit_->setHelpTopic(s_.CurrentHelpContext);
    // The example's windows come in their normal state, each at the size it had before a
    // maximise: the main window as the window manager restores it, the relative window, which
    // Примеры put away, as the program shows it again.
    if (isMaximized() || isMinimized()) tessmoor::showNormalThroughTheWindowManager(*this);
    if (relativeShown()) {
        tessmoor::showNormalThroughTheWindowManager(*relative_);
    } else if (relative_) {
        relative_->hide();
    }
    restartFlight(RestartScale::FromExtents);
    kit_->goButton().setFocus();
}

void ManeuverWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutPicture();
    if (!loaded_) return;
    // The redraw closes the panel without its checks: its draft goes at once, so that no box
    // being left as it hides warns, and the record, which holds accepted values only, flies on.
    if (panel_->isVisible()) panel_->dropDraft();
    if (IsSet(s_.ScaleFromExtentsFlag)) {
        RescaleFromExtents();
    } else {
        DefaultScale();
    }
    RedrawMainPicture();
}

void ManeuverWindow::windowStateChanged() {
    // Minimised, the window has paused (the kit's pause), and its relative window is put away.
    if (!loaded_ || !isMinimized()) return;
    if (relative_ && relative_->isVisible()) {
        relative_->hide();
        s_.RelativeViewOn = kFalse;
    }
}

}  // namespace maneuvers
