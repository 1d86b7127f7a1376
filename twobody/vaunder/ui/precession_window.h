#pragma once
// vaunder's main window, `Form1`: the satellite of a deformed planet in one picture, the
// read-outs of the run above it, and the input panel `Panel_Settings` that opens over the
// picture for b, r0 and v0 with their characteristic speeds and distances.

#include "common/core/uniform_random.h"
#include "common/ui/run_window_kit.h"
#include "common/ui/window_kit.h"
#include "twobody/vaunder/draw/precession_picture.h"
#include "twobody/vaunder/model/precession_inputs.h"
#include "twobody/vaunder/model/precession_state.h"
#include "twobody/vaunder/ui/precession_print_host.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace tessmoor {
class AppContext;
class NumericEntry;
class PictureBox;
}  // namespace tessmoor

namespace vaunder {

inline constexpr int kPhysicsHelpTopic = 6;

tessmoor::RunWindowConfig precessionBehaviourConfig();

class PrecessionWindow : public QMainWindow {
public:
    PrecessionWindow(tessmoor::AppContext& ctx, PrecessionShared& shared, tessmoor::UniformRandom& random);
    ~PrecessionWindow() override;

    // The window's load: options, colours, the default inputs, placement at 2 %/2 % of the
    // screen with 55 % of its width and 90 % of its height. The program shows it, applies the
    // command line and restarts.
    void Load(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips());

    // The run's commands (Go and Restart clicks), the reset and the timer work.
    void Go();
    void Restart();
    void ResetPrecession();
    void RedrawScene();
    void PrecessionTick();
    void ChooseExample(const PrecessionExample& example);
    // Mnu_Input: stops a run and opens the panel with the current values.
    void OpenPanel();
    // Command_Ok: the panel's checks, then the panel closes and the run is reset.
    void AcceptPanel();
    // Mnu_Rescale: the run back to its start on a new scale. With the panel open the reset takes
    // its values as Ok does (the box being edited first, then the panel's checks), and a warning
    // stops it; the panel stays open.
    void Rescale();
    void SetDefaultInputs();
    // The print dialog's start of a figure: the run stops and starts again from its start, now
    // also on the page; the user starts it with Go.
    void StartPrintedFigure();

    bool running() const { return tessmoor::IsSet(run_.RunningFlag); }
    bool panelOpen() const;
    // b, r0 and v0 as the panel's boxes hold them: the panel's draft. The record takes it only
    // once the panel's checks passed on these very values (checkedDraft_): the window's own
    // commands check the panel themselves after the shared commit, which must not take a draft
    // that their check then refuses.
    struct PanelValues {
        double oblateness;
        double startDistance;
        double startSpeed;
        bool operator==(const PanelValues&) const = default;
    };
    const PanelValues& panelDraft() const { return draft_; }
    PrecessionRun& run() { return run_; }
    const PrecessionRun& run() const { return run_; }
    PrecessionShared& shared() { return shared_; }
    tessmoor::RunWindowKit& kit() { return *kit_; }
    tessmoor::ViewTimer& timer() { return kit_->timer(); }
    tessmoor::PictureBox& picture() { return *picture_; }
    PrecessionPicture& figure() { return *figure_; }
    PrecessionPrintHost& printHost() { return *print_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:

    void buildControls();
    void buildPanel(QWidget& client);
    void buildMenus();
    void layoutControls();
    void hidePanel();
    // The panel's boxes and bars written from b, r0 and v0 of the record, with the speeds and
    // distances they give; the draft is the record's again.
    void dropDraft();
    PanelValues recordValues() const;
    void writeRecord(const PanelValues& values);
    // The commit's take: the draft into the record when it passed the panel's checks.
    void takeDraft();
    // The characteristic speeds of the draft's b and r0, for the panel's read-outs.
    PrecessionRun draftSpeeds() const;
    // A resize and every change of the window's state: an open panel closes with the values the
    // run took last (what was typed into it is dropped), and the run starts again.
    void restartOnWindowEvent();
    // Every way the panel's values are taken runs the boxes' checks and the panel's, so no reset
    // ever sees a value outside its range or an orbit the checks refuse. False: the panel stays.
    bool panelAccepted();
    bool checkPanel();
    void validateBox(tessmoor::NumericEntry& entry);
    void showReadOuts();
    void updateCharacteristicSpeeds();
    void showDistances();
    int starPairs() const;
    void toggleBrightPoint();
    void quit();
    // The bar at `value`, and its text in the box; shown for the record, the text stands for the
    // exact value.
    QString barText(tessmoor::NumericEntry& entry) const;
    void setBarAndText(tessmoor::NumericEntry& entry, double value);
    void showRecordValue(tessmoor::NumericEntry& entry, double value);
    QString formatted(double value, const char* pattern) const;

    tessmoor::AppContext& ctx_;
    PrecessionShared& shared_;
    tessmoor::UniformRandom& random_;
    PrecessionRun run_;

    tessmoor::RunWindowKit* kit_ = nullptr;
    tessmoor::PictureBox* picture_ = nullptr;
    std::unique_ptr<PrecessionPicture> figure_;
    std::unique_ptr<PrecessionPrintHost> print_;
    QFrame* panel_ = nullptr;
    PanelValues draft_{};
    std::optional<PanelValues> checkedDraft_;
    tessmoor::NumericEntry* oblatEntry_ = nullptr;
    tessmoor::NumericEntry* distanceEntry_ = nullptr;
    tessmoor::NumericEntry* velocityEntry_ = nullptr;
    QLabel* labelCirc_ = nullptr;
    QLabel* labelEsc_ = nullptr;
    QLabel* labelMin_ = nullptr;
    QLabel* labelM_ = nullptr;
    QLabel* labelMinDist_ = nullptr;
    QLabel* labelMaxDist_ = nullptr;
    QAction* mnuHead_ = nullptr;
    tessmoor::ScreenTwips screen_;
    bool loaded_ = false;
    bool fallen_ = false;
};

}  // namespace vaunder
