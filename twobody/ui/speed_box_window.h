#pragma once
// The window of a two-body demonstration driven by its start speed, `Form1`: the kind of motion
// chosen in `Combo1`, the start speed typed in `Text_Velocity` beside `Scroll_Velocity`, the
// tool row, the sky check box, and two pictures side by side with a label over each; the menus
// are File with Print, the four options and help. A program gives the texts, fonts and places,
// the run's work through hooks, and keeps its run, figure and printing in its own subclass.

#include "common/core/model_basics.h"
#include "common/core/uniform_random.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/run_window_kit.h"
#include "common/ui/window_kit.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace tessmoor {
class AppContext;
class PictureBox;
}  // namespace tessmoor

namespace twobody {

// A label on the client area: its object name, text, place in twips and, when not the window's,
// its font; `fitText` sizes it to its text.
struct SpeedBoxLabel {
    const char* name = "";
    QString text;
    tessmoor::TwipsRect place;
    std::optional<tessmoor::FontChoice> font;
    bool fitText = false;
};

// The pictures' top edge, the margins beside, between and below them, and the smallest client
// area, in twips: the smallest window is 6000 twips high with its frame and menu bar.
struct SpeedBoxPictures {
    double top = 0;
    double margin = 120;
    double minimumClientWidth = 0;
    double minimumClientHeight = 6000 - 765;
};

// The tool row: Go and Restart side by side after the speed box, the animation's speed bar
// beside them with Замедлить and Ускорить over its two ends. The program gives the tips.
tessmoor::ToolRow speedBoxToolRow(const QString& goTip, const QString& restartTip);

// The run window's behaviour: the animation's speed bar at 20 with large steps of 20, help and
// physics help on the program's topic, and the context menu's run items around the program's
// own. The program adds its slowest interval and small step.
tessmoor::RunWindowConfig speedBoxBehaviourConfig(int helpTopic,
                                                  std::initializer_list<tessmoor::ContextItem> ownContextItems = {});

// The program's look of the window, all in twips on the client area.
struct SpeedBoxWindowSettings {
    QString title;
    tessmoor::FontChoice font;
    tessmoor::ToolRow toolRow;
    tessmoor::RunWindowConfig behaviour;
    tessmoor::TimerVariant timerVariant = tessmoor::TimerVariant::StopsWhenIdle;

    QStringList modeItems;  // `Combo1`, in the order of the modes
    QString comboTip;
    SpeedBoxLabel speedLabel;           // `Label4`, over the speed box
    tessmoor::TwipsRect speedBox;       // `Text_Velocity`
    QString speedBoxTip;
    tessmoor::TwipsRect speedBar;       // `Scroll_Velocity`
    int firstBarMinimum = 0;            // the bar's range for the first mode
    int firstBarMaximum = 0;
    SpeedBoxLabel skyLabel;             // `Label3`, over the check box
    const char* skyBoxText = "";        // `Check_Background`
    tessmoor::TwipsRect skyBox;
    QString skyBoxTip;
    bool skyBoxChecked = false;
    SpeedBoxLabel orbitLabel;           // `Label5`, over the left picture
    SpeedBoxLabel secondLabel;          // over the right picture, moved with it

    SpeedBoxPictures pictures;
};

// What the window does for the program. The kit's running test, the restoring of a minimised
// window, the timer's work and the speed box's work are the window's own `running()`,
// `resized()`, `Tick()` and speed functions. The user's move of the speed bar (an arrow, the
// trough, the wheel, keys, the thumb let go) runs the Restart role: the run starts afresh with
// the speed the box then shows.
struct SpeedBoxHooks {
    tessmoor::WindowRoles roles;
    std::function<void(int)> modeChosen;  // the combo box's click, with the mode's index
    std::function<void(tessmoor::NumericEntry&)> speedEnterPressed;  // validation unless given
};

// The menu items' texts: File's Print, then the options dark sky, theoretical curve and thick
// lines.
struct SpeedBoxMenuTexts {
    const char* print;
    const char* dark;
    const char* theory;
    const char* thick;
};

// What the options change besides their flags: the figure's theoretical curve and line width,
// and the program's reset after the stars or the theoretical curve changed.
struct SpeedBoxOptionTargets {
    bool* theoryShown;
    int* traceWidth;
    std::function<void()> changed;
};

class SpeedBoxPrintHost;

class SpeedBoxWindow : public QMainWindow {
public:
    ~SpeedBoxWindow() override;

    virtual bool running() const = 0;
    // The timer's work: one step of a running run.
    virtual void Tick() = 0;

    tessmoor::RunWindowKit& kit() { return *kit_; }
    tessmoor::PictureBox& orbitPicture() { return *orbitPicture_; }
    tessmoor::NumericEntry& speedEntry() { return *speedEntry_; }
    // Resets of the run since the window was made.
    int resetCount() const { return resets_; }
    // Whether the speed box changed (typed, or written by the bar) since the run last took its
    // speed: Go then starts the run afresh with the speed shown.
    bool speedNotYetUsed() const;
    // The box's draft (speedDraft_) when the box is as it was last checked or written: no value
    // while the user's typing waits for its check, when the run keeps the speed it took last.
    std::optional<double> checkedSpeed() const;

protected:
    explicit SpeedBoxWindow(tessmoor::AppContext& ctx);

    // Makes the window's controls and its kit, and binds the timer to the tick; called first in
    // the program's constructor.
    void build(const SpeedBoxWindowSettings& desc, SpeedBoxHooks hooks);
    // The menu bar: File with Print (showing `printing`'s dialog) and Exit, the four options (dark
    // sky paired with the sky check box, stars, the theoretical curve, thick lines), the help
    // items and Exit; returns the Print item.
    QAction* buildMenus(const SpeedBoxMenuTexts& texts, SpeedBoxPrintHost& printing, SpeedBoxOptionTargets options);
    // The load's options: dark sky, stars, the theoretical curve and thick lines, all checked.
    void checkAllOptions();
    // The load's placement at a fraction of the screen, then the pictures laid out; from then on
    // a new size resets the run.
    void placeOnScreen(const tessmoor::ScreenTwips& screen, double left, double top, double width, double height);
    // A new size of the loaded window, not minimised, and a window restored from the task bar:
    // the run starts afresh, the pictures laid out anew already.
    virtual void resized() = 0;

    // The speed box's work: each change of its text, the speed the program keeps, and the check
    // on leaving the box.
    virtual void speedTyped(const QString& text) = 0;
    virtual double storedSpeed() const = 0;
    virtual void validateSpeed(tessmoor::NumericEntry& entry) = 0;
    // The dark-sky option applied to the pictures and the window.
    virtual void applySky() = 0;

    void resizeEvent(QResizeEvent* event) override;

    tessmoor::PictureBox& secondPicture() { return *secondPicture_; }
    QLabel& secondLabel() { return *secondLabel_; }
    // The second label back over the right picture, after its text changed.
    void keepSecondLabelOverPicture();

    tessmoor::AppContext& ctx_;
    tessmoor::UniformRandom random_;
    tessmoor::Flag darkFlag_ = tessmoor::kTrue;
    tessmoor::Flag starsFlag_ = tessmoor::kTrue;
    tessmoor::Flag theoryFlag_ = tessmoor::kTrue;
    tessmoor::ScreenTwips screen_;

    // The speed the box holds, typed, written by the bar or by code: the box's own draft. The
    // run's record takes it at a reset only once the box's check passed (checkedSpeed).
    double speedDraft_ = 0;
    tessmoor::RunWindowKit* kit_ = nullptr;
    tessmoor::NumericEntry* speedEntry_ = nullptr;
    QComboBox* combo_ = nullptr;
    QLineEdit* speedText_ = nullptr;
    QScrollBar* speedBar_ = nullptr;
    bool loaded_ = false;
    int resets_ = 0;

private:
    void buildControls(const SpeedBoxWindowSettings& desc, SpeedBoxHooks& hooks, std::function<void()> restart);
    void layoutPictures();

    SpeedBoxPictures pictures_;
    tessmoor::PictureBox* orbitPicture_ = nullptr;
    tessmoor::PictureBox* secondPicture_ = nullptr;
    QCheckBox* background_ = nullptr;
    QLabel* secondLabel_ = nullptr;
};

}  // namespace twobody
