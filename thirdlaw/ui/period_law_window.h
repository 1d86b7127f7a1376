#pragma once
// The main window of the third-law program, `FormM`: one orbit beside a reference body on the
// unit circle, run for exactly one period of the orbit. The orbit is given as a speed, a
// semi-major axis or a period in one numeric box; the speed bar below it always sets the speed.

#include "common/core/uniform_random.h"
#include "common/ui/window_kit.h"
#include "common/ui/run_window_kit.h"
#include "thirdlaw/draw/period_law_picture.h"
#include "thirdlaw/model/orbit_set.h"
#include "thirdlaw/model/period_law_state.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;

namespace tessmoor {
class AppContext;
class BarGestureOrigin;
class NumericEntry;
class PictureBox;
class ViewTimer;
}  // namespace tessmoor

namespace thirdlaw {

// The four windows of orbit sets reached from the menu "&Орбиты" are of OrbitSetKind.

// The configuration of the run-window kit in this window.
tessmoor::RunWindowConfig periodLawBehaviourConfig();

inline constexpr int kPhysicsHelpTopic = 3;

class PeriodLawWindow : public QMainWindow {
public:
    PeriodLawWindow(tessmoor::AppContext& ctx, PeriodLawShared& shared, tessmoor::UniformRandom& random);
    ~PeriodLawWindow() override;

    // The window's load: help topic, inputs, placement at 5 %/5 % of the screen with 45 % of
    // its width and 85 % of its height, options. No reset: the first comes with the first resize.
    void Load(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips());

    // The menu "&Орбиты" asks the program to show an orbit-set window.
    void setOrbitSetOpener(std::function<void(OrbitSetKind)> open) { openOrbitSet_ = std::move(open); }

    // The run controls (Go and Restart clicks), the reset and the timer work.
    void Go();
    void Restart();
    void ResetPeriodLaw();
    void PeriodLawTick();
    void ShowInputLabels();
    // Choosing the edited quantity from the menu "&Ввод".
    void ChooseInput(InputQuantity q);
    // The teacher's choice: a value typed in the box and not yet checked is a value of the quantity
    // it was typed as, checked as that first; refused, it keeps the quantity and its mark.
    void ChooseInputFromMenu(InputQuantity q);

    bool running() const { return tessmoor::IsSet(state_.RunningFlag); }
    PeriodLawWindowState& state() { return state_; }
    const PeriodLawWindowState& state() const { return state_; }
    const PeriodLawShared& shared() const { return shared_; }
    // The screen the window was loaded on, in twips.
    const tessmoor::ScreenTwips& screenTwips() const { return screen_; }
    tessmoor::RunWindowKit& kit() { return *kit_; }
    tessmoor::ViewTimer& timer() { return kit_->timer(); }
    tessmoor::PictureBox& picture() { return *picture_; }
    const PeriodLawPicture& figure() const { return *figure_; }
    tessmoor::NumericEntry& velocityEntry() { return *velocityEntry_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void layoutControls();
    void speedBarMoved(int position);
    void validateInput(tessmoor::NumericEntry& entry);
    void applySky();
    void toggleBrightPoint();
    int starPairs() const;
    void showTime();

    tessmoor::AppContext& ctx_;
    PeriodLawShared& shared_;
    tessmoor::UniformRandom& random_;
    PeriodLawWindowState state_;

    tessmoor::PictureBox* picture_ = nullptr;
    std::unique_ptr<PeriodLawPicture> figure_;
    tessmoor::RunWindowKit* kit_ = nullptr;
    tessmoor::NumericEntry* velocityEntry_ = nullptr;

    QCheckBox* background_ = nullptr;
    QLabel* labelM_ = nullptr;
    QLineEdit* velocityText_ = nullptr;
    QScrollBar* velocityBar_ = nullptr;
    // Where the teacher's gestures on the speed bar began, and the orbit the inputs gave there.
    tessmoor::BarGestureOrigin* speedBarOrigin_ = nullptr;
    QLabel* labelA_ = nullptr;
    QLabel* labelAA_ = nullptr;
    QLabel* labelB_ = nullptr;
    QLabel* labelBB_ = nullptr;
    QLabel* labelTime_ = nullptr;
    QAction* mnuVeloc_ = nullptr;
    QAction* mnuMajor_ = nullptr;
    QAction* mnuPeriod_ = nullptr;
    QAction* mnuStars_ = nullptr;
    QAction* mnuDark_ = nullptr;
    QAction* mnuTraces_ = nullptr;
    QAction* mnuHead_ = nullptr;

    std::function<void(OrbitSetKind)> openOrbitSet_;
    bool loaded_ = false;
    // Held wide: a screen past 2185 pixels is past 32767 twips. The star field is sized against it.
    tessmoor::ScreenTwips screen_;
    bool inputChosen_ = false;
    bool inputRefused_ = false;  // the last validation warned and kept the box
};

}  // namespace thirdlaw
