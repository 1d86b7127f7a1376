#pragma once
// The main window of the first-law program, `Form1`: the orbit with the centre at one focus and
// the body's distances to the foci (or to the parabola's directrix) beside a chart of the same
// distances at equal times. The shape is chosen in `Combo1`, the start speed in `Text_Velocity`
// with `Scroll_Velocity`.

#include "twobody/druvane/draw/orbit_shape_picture.h"
#include "twobody/druvane/model/orbit_shape_run.h"
#include "twobody/ui/speed_box_window.h"

#include <memory>

namespace druvane {

class OrbitShapePrintHost;

inline constexpr int kPhysicsHelpTopic = 1;

tessmoor::RunWindowConfig orbitShapeBehaviourConfig();

// What the program keeps for its window and its print dialog.
struct OrbitShapeShared {
    Flag DecimalCommaFlag = tessmoor::kFalse;
    float InitialSpeed = 1.2f;  // the speed the run last took from the box, single precision
};

class OrbitShapeWindow : public twobody::SpeedBoxWindow {
public:
    OrbitShapeWindow(tessmoor::AppContext& ctx, OrbitShapeShared& shared);
    ~OrbitShapeWindow() override;

    // The load: help topic, options, the shapes, the palette, the speed 1.2 through the bar,
    // placement at 5 %/5 % of the screen, 80 % wide and high, the timer's interval and a restart.
    void Load(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips());

    // Go: starts a paused run and pauses a running one; a finished run, and any run while a
    // figure is printed, restarts first and runs.
    void ToggleRun();
    // A running run stops where it is (help, minimising, a shape chosen): never a restart.
    void Pause();
    // The run back at its start, stopped.
    void RestartRun();
    // The print dialog's start doorbell: the printed run restarts once and runs.
    void StartPrintRun();
    void ResetOrbitShape();
    void Tick() override;
    // The combo box's click.
    void ChooseShape(OrbitMode mode);
    // `Menu_Erase`: the pictures cleared and their frame drawn again; the run goes on.
    void EraseFigure();

    bool running() const override { return tessmoor::IsSet(run_.Running); }
    const OrbitShapeRun& run() const { return run_; }
    const OrbitShapeShared& shared() const { return shared_; }
    const ShapeOptions& options() const { return options_; }
    const OrbitShapePicture& figure() const { return *figure_; }
    tessmoor::PictureBox& chartPicture() { return secondPicture(); }
    OrbitShapePrintHost& printing() { return *print_; }

private:
    void resized() override { RestartRun(); }
    // The run started (its timer, Пуск's caption "Пауза") or paused where it is.
    void setRunning(bool start);
    void validateSpeed(tessmoor::NumericEntry& entry) override;
    void speedTyped(const QString& text) override;
    double storedSpeed() const override { return speedDraft_; }
    // A speed outside the shape's range is told and replaced by the nearest one the shape takes.
    bool holdSpeedInRange();
    void applySky() override;
    void completed();
    std::int32_t starPairs() const;

    OrbitShapeShared& shared_;
    OrbitShapeRun run_;
    ShapeOptions options_;
    std::unique_ptr<OrbitShapePicture> figure_;
    std::unique_ptr<OrbitShapePrintHost> print_;
    QAction* printItem_ = nullptr;
};

}  // namespace druvane
