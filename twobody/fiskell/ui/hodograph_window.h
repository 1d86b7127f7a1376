#pragma once
// The main window of the hodograph program, `Form1`: the orbit with its velocity vectors beside
// velocity space, where the same vectors drawn from one point trace the hodograph. The kind of
// motion is chosen in `Combo1`, the start speed in `Text_Velocity` with `Scroll_Velocity`.

#include "common/core/model_basics.h"
#include "common/core/uniform_random.h"
#include "common/ui/run_window_kit.h"
#include "common/ui/window_kit.h"
#include "twobody/fiskell/draw/hodograph_picture.h"
#include "twobody/fiskell/model/hodograph_run.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace tessmoor {
class AppContext;
class NumericEntry;
class PictureBox;
}  // namespace tessmoor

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
    double InitialSpeed = 1.2;  // v0 as the speed box holds it
};

class HodographWindow : public QMainWindow {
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
    void Tick();
    // Choosing a kind of motion (the combo box's click).
    void ChooseMode(HodographMode mode);

    bool running() const { return tessmoor::IsSet(run_.Running); }
    const HodographRun& run() const { return run_; }
    const HodographShared& shared() const { return shared_; }
    const HodographOptions& options() const { return options_; }
    const HodographPicture& figure() const { return *figure_; }
    tessmoor::RunWindowKit& kit() { return *kit_; }
    tessmoor::PictureBox& orbitPicture() { return *orbitPicture_; }
    tessmoor::PictureBox& velocityPicture() { return *velocityPicture_; }
    tessmoor::NumericEntry& speedEntry() { return *speedEntry_; }
    HodographPrintHost& printing() { return *print_; }
    // Resets of the run since the window was made.
    int resetCount() const { return resets_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void layoutPictures();
    void validateSpeed(tessmoor::NumericEntry& entry);
    void speedTyped(const QString& text);
    // A speed outside the mode's range is told and replaced by the nearest one the mode takes.
    bool holdSpeedInRange();
    void speedBarActed(int action);
    // Help and minimising stop a running run where it is, printed or not.
    void pause();
    void applySky();
    // The run goes on (or starts) with Go's pause caption, with no reset.
    void runOn();
    void completed();
    std::int32_t starPairs() const;

    tessmoor::AppContext& ctx_;
    HodographShared& shared_;
    tessmoor::UniformRandom random_;
    HodographRun run_;
    HodographOptions options_;
    Flag darkFlag_ = tessmoor::kTrue;
    Flag starsFlag_ = tessmoor::kTrue;
    Flag theoryFlag_ = tessmoor::kTrue;
    tessmoor::ScreenTwips screen_;

    tessmoor::RunWindowKit* kit_ = nullptr;
    tessmoor::PictureBox* orbitPicture_ = nullptr;
    tessmoor::PictureBox* velocityPicture_ = nullptr;
    std::unique_ptr<HodographPicture> figure_;
    std::unique_ptr<HodographPrintHost> print_;
    tessmoor::NumericEntry* speedEntry_ = nullptr;
    QComboBox* combo_ = nullptr;
    QLineEdit* speedText_ = nullptr;
    QScrollBar* speedBar_ = nullptr;
    QCheckBox* background_ = nullptr;
    QLabel* orbitLabel_ = nullptr;
    QLabel* hodographLabel_ = nullptr;
    QLabel* doneLabel_ = nullptr;
    bool loaded_ = false;
    int resets_ = 0;
};

}  // namespace fiskell
