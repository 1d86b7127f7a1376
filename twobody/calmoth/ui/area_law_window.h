#pragma once
// The one window of the area-law program, `Form1`: the orbit picture, where each of sixteen
// equal-time sectors fills with a fan of radii, and above it on the window itself the
// theoretical sector figure and the row of figures the run measures. The start speed is typed
// in `Text_Velocity` or set with `Scroll_Velocity`; the examples pick an ellipse, the parabola
// or a hyperbola.

#include "common/core/model_basics.h"
#include "common/core/uniform_random.h"
#include "common/ui/run_window_kit.h"
#include "common/ui/window_kit.h"
#include "twobody/calmoth/draw/area_law_picture.h"
#include "twobody/calmoth/model/area_law_run.h"

#include <QMainWindow>

#include <memory>

class QCheckBox;
class QLineEdit;
class QScrollBar;

namespace tessmoor {
class AppContext;
class NumericEntry;
class PictureBox;
}  // namespace tessmoor

namespace calmoth {

inline constexpr int kPhysicsHelpTopic = 2;
inline constexpr char kStartCaption[] = "&Старт";
inline constexpr char kSpeedRangeMessage[] =
    "Допустимые значения начальной скорости лежат в интервале от 0.35 до 1.6 (в единицах круговой скорости).";
inline constexpr char kSpeedRangeTitle[] = "Начальная скорость";

tessmoor::RunWindowConfig areaLawBehaviourConfig();

class AreaLawWindow : public QMainWindow {
public:
    explicit AreaLawWindow(tessmoor::AppContext& ctx);
    ~AreaLawWindow() override;

    // The load: help topic, palette, the locale, the start speed 1.36 (the bar at 1360, where it is),
    // the timer, the options, placement at 5 %/5 % of the screen, half its width and 90 % of its
    // height, the example the command line names, and the first reset.
    void Load(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips());

    // Go: a running run pauses, a paused one goes on, an ended one starts afresh and runs.
    void ToggleRun();
    // A running run pauses where it is; nothing else changes.
    void Pause();
    // The run stops and is reset from the speed; Go then reads "&Старт".
    void RestartRun();
    // The run rebuilt from the speed and the start drawn; running or not stays as it was.
    void ResetAreaLaw();
    void Tick();
    // An example item: a running run pauses, then the example's speed is validated.
    void ChooseExample(AreaLawExample example);

    bool running() const { return tessmoor::IsSet(run_.Running); }
    const AreaLawState& run() const { return run_; }
    const AreaLawOptions& options() const { return options_; }
    const AreaLawPicture& figure() const { return *figure_; }
    double initialSpeed() const { return initialSpeed_; }
    tessmoor::RunWindowKit& kit() { return *kit_; }
    tessmoor::PictureBox& picture() { return *picture_; }
    tessmoor::PictureBox& surface() { return *surface_; }
    tessmoor::NumericEntry& speedEntry() { return *speedEntry_; }
    int resetCount() const { return resets_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void layoutPictures();
    void validateSpeed(tessmoor::NumericEntry& entry);
    // A speed outside the range is told and replaced by the nearer bound; false when in range.
    bool holdSpeedInRange();
    void speedTyped(const QString& text);
    void applySky();
    std::int32_t starPairs() const;

    tessmoor::AppContext& ctx_;
    tessmoor::UniformRandom random_;
    AreaLawState run_;
    AreaLawOptions options_;
    // The speed and its square as the run last took them from the box.
    double initialSpeed_ = 1.36;
    double speedSq_ = 1.36 * 1.36;
    // The speed and its square as the box holds them, typed or written: the box's own draft,
    // which the run takes at a reset only once the box's check passed (the box not edited since).
    double draftSpeed_ = 1.36;
    double draftSpeedSq_ = 1.36 * 1.36;
    Flag decimalComma_ = tessmoor::kFalse;
    Flag darkFlag_ = tessmoor::kTrue;
    Flag starsFlag_ = tessmoor::kTrue;
    Flag theoryFlag_ = tessmoor::kTrue;
    Flag velocityFlag_ = tessmoor::kFalse;
    tessmoor::ScreenTwips screen_;

    tessmoor::RunWindowKit* kit_ = nullptr;
    tessmoor::PictureBox* surface_ = nullptr;
    tessmoor::PictureBox* picture_ = nullptr;
    std::unique_ptr<AreaLawPicture> figure_;
    tessmoor::NumericEntry* speedEntry_ = nullptr;
    QLineEdit* speedText_ = nullptr;
    QScrollBar* speedBar_ = nullptr;
    QCheckBox* background_ = nullptr;
    bool loaded_ = false;
    int resets_ = 0;
};

}  // namespace calmoth
