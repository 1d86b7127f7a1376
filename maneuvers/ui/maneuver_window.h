#pragma once
// pellizo's main window `Form_Mnv`: the run controls, the maneuver modes and orientation, the
// four push buttons, the speed bar and the time, the orbit picture with the input panel over it,
// and the menus. It owns the timer; one model tick (ManeuverTick) drives both pictures through
// the window's sink.

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

#include "common/core/uniform_random.h"
#include "common/ui/run_window_kit.h"
#include "maneuvers/draw/maneuver_picture.h"
#include "maneuvers/model/maneuver_run.h"
#include "maneuvers/ui/maneuver_panel.h"

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tessmoor {
class AppContext;
class PictureBox;
class PrintDialog;
struct PrintHostState;
}  // namespace tessmoor

namespace maneuvers {

class RelativeWindow;

inline constexpr int kPhysicsHelpTopic = 10;

// The options the menu keeps besides those of the model record: the sky, the stars and the
// width of the traces.
struct ViewOptions {
    tessmoor::Flag DarkSkyFlag = tessmoor::kTrue;
    tessmoor::Flag StarsFlag = tessmoor::kTrue;
    int TraceWidth = 1;
};

tessmoor::RunWindowConfig maneuverBehaviourConfig();

// The width in pixels of the screen `widget` is on.
int screenPixelWidth(const QWidget& widget);

class ManeuverWindow : public QMainWindow {
public:
    ManeuverWindow(tessmoor::AppContext& ctx, ManeuverShared& s, tessmoor::UniformRandom& random);
    ~ManeuverWindow() override;

    void setRelativeWindow(RelativeWindow* relative) { relative_ = relative; }
    void setExamplesOpener(std::function<void()> open) { openExamples_ = std::move(open); }
    // The print-layout dialog and its host state; `printerAvailable` probes the printer.
    void setPrinting(tessmoor::PrintDialog* dialog, tessmoor::PrintHostState* state,
                     std::function<bool()> printerAvailable) {
        printDialog_ = dialog;
        printState_ = state;
        printerAvailable_ = std::move(printerAvailable);
    }
    // What the program does before it ends (the example manager offers to save its set); false
    // keeps the program going.
    void setBeforeQuit(std::function<bool()> hook) { beforeQuit_ = std::move(hook); }

    // The run controls and the timer work.
    void Go();
    void Restart();
    void Erase();
    void Tick();
    // The push button `direction` (0 up, 1 down, 2 forward, 3 back).
    void Push(int direction);
    // The panel's OK: its check of the heights together, its values into the record, the flight
    // restarted.
    void AcceptPanel();
    // "Вв&од": a running flight pauses and the panel opens.
    void OpenInput();
    // The default scale of the picture (forgetting the extents), or the scale from them.
    void DefaultScale();
    void RescaleFromExtents();
    // The extents that show the orbit picture and the relative window again as they stand (a
    // new example keeps them): a picture's own extents while it is fitted to them, else the
    // square its default scale shows.
    PlaneExtents shownInertialExtents() const;
    PlaneExtents shownRelativeExtents() const;
    // The whole picture drawn anew (the panel hidden).
    void RedrawMainPicture();
    // How a restart takes the pictures' scales: each keeps the scale and origin it shows, the
    // default scale with the extents forgotten, or the scale from the extents.
    enum class RestartScale { Kept, Default, FromExtents };
    // The one way every route restarts the flight: the record back to its start, both pictures'
    // geometry taken as `scale` says with the Earth and the markers of the record, both pictures
    // drawn, the time, Go's caption "Старт", the execute mode and the orientation. The
    // panel closes unless `panelStays` (its own "Предуст.", and its values taken by a command
    // from outside it, which goes on with the panel as it found it).
    void restartFlight(RestartScale scale, bool panelStays = false);
    // Both pictures drawn from the record, the panel left as it stands.
    void drawPictures();
    void ShowElapsedTime();
    void Zoom(double factor);
    // The sky's palette in both pictures after the dark-sky option.
    void ApplySkyColors();
    // The relative window on, in its global or local view.
    void ShowRelative(bool global);
    void Examples();
    // An example was taken into the record: the flight restarted with its list, options and
    // scales, both pictures drawn anew, the relative window by the example's view, both windows
    // in their normal state.
    void ApplyExample();
    // The panel written from the record, the current maneuver then the list's first entry.
    void FillPanel();
    // The option items' marks from the record.
    void SyncOptionMarks();

    // Printing a stretch of the flight: the Print menu; the dialog's Start doorbell (the flight
    // restarted, the recording frame shown); Command_Begin (first press: the stretch begins,
    // second press or a landing: it ends and is printed); the frame's Cancel.
    void ShowPrintDialog();
    void StartPrintRecording();
    void PressBegin();
    // A stretch being recorded ends as the second press ends it, however short: replayed onto the
    // page and finished (Restart, leaving the program, the Print menu).
    void finishRecordedStretch();
    // Leaving the program and the Print menu: a stretch being recorded is finished so; a frame
    // still waiting for its first press is given up with the figure begun for it.
    void finishStretchOrGiveUpFrame();
    // Every other restart of the flight (Go after an ended flight, the panel's Ok and "Предуст.",
    // an option that restarts, an example): a stretch being recorded ends as Restart ends it, or,
    // where nothing has flown since "Начать", the frame waits for the new flight's first press.
    void endStretchBeforeRestart();
    // The frame's Cancel: the recording and the figure begun for it given up, the dialog reset.
    void CancelRecording();
    // The dialog closed (Закрыть, its close box, minimised): the recording given up, the frame gone.
    void RecordingCancelledByDialog();
    std::int32_t printStartStep() const { return printStartStep_; }

    ManeuverShared& shared() { return s_; }
    const ViewOptions& options() const { return options_; }
    tessmoor::RunWindowKit& kit() { return *kit_; }
    tessmoor::ViewTimer& timer() { return kit_->timer(); }
    tessmoor::PictureBox& picture() { return *picture_; }
    ManeuverPicture& figure() { return *figure_; }
    ManeuverPanel& panel() { return *panel_; }
    bool running() const { return tessmoor::IsSet(s_.RunningFlag); }
    int starPairs(int pictureWidth) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Sink;
    // The panel's values taken by a command from outside it, once every check passed: a flight
    // whose heights or air change restarts with them at once, so that the command runs the
    // flight it draws.
    void takeDraft();
    void drawMainPicture();
    // Minimised (the kit's stateChanged), the relative window hides.
    void windowStateChanged();
    void buildControls();
    void buildMenus();
    bool relativeShown() const;
    void layoutPicture();
    void selectExecuteMode(bool execute);
    void showOrientation();
    void reproduceClicked();
    void storeClicked();
    void redrawRelative();
    // A landing or an escape: the beep and the message; a landing's Go reads "Рестарт", an
    // escape leaves the caption as it was.
    void runEnded(const char* message, bool restartCaption);
    void recordConic(const std::optional<ShipConic>& conic);
    // An option item that restarts the flight takes the panel as it shows (commitEditedEntries:
    // the box being edited, and with the panel open the Ok's check of the station's height
    // against the atmosphere); when that stops it, its check mark is put back. False: it stops.
    bool optionTakesPanel(QAction& item, std::int16_t flag);
    void toggleTheory();
    void toggleBrightPoint();
    void skyChanged();

    tessmoor::AppContext& ctx_;
    ManeuverShared& s_;
    tessmoor::UniformRandom& random_;
    ViewOptions options_;
    std::unique_ptr<ManeuverSink> sink_;
    tessmoor::RunWindowKit* kit_ = nullptr;
    tessmoor::PictureBox* picture_ = nullptr;
    std::unique_ptr<ManeuverPicture> figure_;
    ManeuverPanel* panel_ = nullptr;
    RelativeWindow* relative_ = nullptr;
    std::function<void()> openExamples_;
    std::function<bool()> beforeQuit_;

    QLabel* timeLabel_ = nullptr;
    QRadioButton* store_ = nullptr;
    QRadioButton* reproduce_ = nullptr;
    QRadioButton* byVelocity_ = nullptr;
    QRadioButton* bySpace_ = nullptr;
    QAction* rescale_ = nullptr;
    QAction* theory_ = nullptr;
    QAction* bright_ = nullptr;
    void setPrintActive(bool on);
    // The recording frame shown with "Начать" and nothing recorded yet.
    void armRecording();
    void closeRecordingFrame();
    // `flightAsFlown`: the replay flies the record as the panel found it, not as it edits it.
    void printTrajectory(bool flightAsFlown);

    tessmoor::PrintDialog* printDialog_ = nullptr;
    tessmoor::PrintHostState* printState_ = nullptr;
    std::function<bool()> printerAvailable_;
    QGroupBox* printFrame_ = nullptr;
    QPushButton* beginButton_ = nullptr;
    std::int32_t printStartStep_ = 0;
    std::int32_t printEndStep_ = 0;
    // The record as the panel found it when it opened: a command from outside the open panel takes
    // its values into the record before the stretch it ends is printed, and that stretch is the
    // flight that was flown.
    std::optional<ManeuverShared> flightAtInput_;
    bool inTick_ = false;
    bool loaded_ = false;

    friend class ManeuverProgram;
};

}  // namespace maneuvers
