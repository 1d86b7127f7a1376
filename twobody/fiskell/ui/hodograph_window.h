#pragma once
// The main window of the hodograph program, `Form1`: the orbit with its velocity vectors beside
// velocity space, where the same vectors drawn from one point trace the hodograph. The kind of
// motion is chosen in `Combo1`, the start speed in `Text_Velocity` with `Scroll_Velocity`.

#include "twobody/fiskell/draw/hodograph_picture.h"
#include "twobody/fiskell/model/hodograph_run.h"
#include "twobody/ui/speed_box_window.h"

#include <memory>

class QLabel;

namespace fiskell {

class HodographPrintHost;

inline constexpr int kPhysicsHelpTopic = 4;

// The texts `Label7` shows when a run has completed.
inline constexpr char kEllipseDoneText[] = "fiskell в кеплеровом движении - окружность";
inline constexpr char kParabolaDoneText[] = "fiskell в параболическом движении - окружность";
inline constexpr char kHyperbolaDoneText[] = "fiskell в гиперболич. движении - часть окружности";

tessmoor::RunWindowConfig hodographBehaviourConfig();

// What the program keeps for every window and its print dialog.
struct HodographShared {
    Flag DecimalCommaFlag = tessmoor::kFalse;
    double InitialSpeed = 1.2;  // v0 as the run last took it from the speed box
};

class HodographWindow : public twobody::SpeedBoxWindow {
public:
    HodographWindow(tessmoor::AppContext& ctx, HodographShared& shared);
    ~HodographWindow() override;

    // The load: help topic, options, the modes, the speed 1.2 through the bar, the palette and
    // timer, placement at 5 %/5 % of the screen, 85 % wide and high, and the first reset.
    void Load(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips());

    // The run controls. Go starts a paused run and pauses a running one; a finished run starts
    // afresh. Restart resets, and a running run goes on from the start.
    void Go();
    void Restart();
    // The print dialog's start doorbell: the run restarts once and runs, drawn on the page.
    void StartPrintRun();
    void ResetHodograph();
    void Tick() override;
    // Choosing a kind of motion (the combo box's click).
    void ChooseMode(HodographMode mode);

    bool running() const override { return tessmoor::IsSet(run_.Running); }
    const HodographRun& run() const { return run_; }
    const HodographShared& shared() const { return shared_; }
    const HodographOptions& options() const { return options_; }
    const HodographPicture& figure() const { return *figure_; }
    tessmoor::PictureBox& velocityPicture() { return secondPicture(); }
    HodographPrintHost& printing() { return *print_; }

private:
    void resized() override { ResetHodograph(); }
    void validateSpeed(tessmoor::NumericEntry& entry) override;
    void speedTyped(const QString& text) override;
    double storedSpeed() const override { return speedDraft_; }
    // A speed outside the mode's range is told and replaced by the nearest one the mode takes.
    bool holdSpeedInRange();
    // Help and minimising stop a running run where it is, printed or not.
    void pause();
    void applySky() override;
    // The run goes on (or starts) with Go's pause caption, with no reset.
    void runOn();
    void completed();
    std::int32_t starPairs() const;

    HodographShared& shared_;
    HodographRun run_;
    HodographOptions options_;
    std::unique_ptr<HodographPicture> figure_;
    std::unique_ptr<HodographPrintHost> print_;
    QLabel* doneLabel_ = nullptr;
};

}  // namespace fiskell
