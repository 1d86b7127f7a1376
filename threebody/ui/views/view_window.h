#pragma once
// A main view window of the three-body programs: one class for the six windows, driven by the
// window table of the figures (panes and frames) and the program's window profile (texts).
//
// The window has the tool row (start and pause, restart, erase, the speed bar, the revolution
// counter), its menus and hidden context menu, one or two pictures that keep their image, and
// its timer. Its figure draws the panes; the window runs the simulation: the view's start,
// start and pause, restart, erase, reversal, the timer tick, the options, time marks and step
// items, zoom and resize.
//
// The program's calls (show, start the view, hide) are the only way in: Qt's activation of the
// window, which happens whenever the user comes back from another program or window, neither
// redraws nor resets anything. Every operation a program built on this one replaces under the
// same name is a virtual member.

#include <QMainWindow>

#include <array>
#include <memory>

#include "common/core/model_basics.h"
#include "threebody/draw/view_figure.h"
#include "threebody/draw/window_layout.h"
#include "threebody/model/run_clock.h"
#include "threebody/ui/views/view_window_profile.h"

namespace tessmoor {
class ClientAreaWidget;
class PictureBox;
class RunWindowKit;
class ViewTimer;
}  // namespace tessmoor

namespace threebody {

class ThreeBodyViews;

class ViewWindow : public QMainWindow {
    Q_OBJECT

public:
    ViewWindow(ThreeBodyViews& views, int viewIndex, const ViewWindowProfile& profile);
    ~ViewWindow() override;

    int viewIndex() const { return viewIndex_; }
    bool running() const { return IsSet(runningFlag_); }
    tessmoor::ViewTimer& timer();
    tessmoor::RunWindowKit& kit() { return *kit_; }
    bool isTwoPane() const;

    tessmoor::PictureBox& picture(int pane);
    int paneCount() const;
    ViewFigure& figure() { return *figure_; }
    // The figure over this window's pictures, made by the set after the window.
    void setFigure(std::unique_ptr<ViewFigure> figure);

    // Shows the window; its first show places it at fractions of the screen.
    void ShowWindow(bool normalState);
    // Ends a going run without drawing, for a window the program is about to hide.
    void StopRun();
    // The pause of the commands that leave the window: ToggleRun when the run is going.
    void PauseIfRunning();

    // Run control.
    virtual void StartViewAfterApply();
    virtual void ToggleRun();
    virtual void RestartRun();
    virtual void EraseTraces();
    virtual void ReverseMotion();
    virtual void SimulationTick();

    // Options menu.
    virtual void SelectTimeMarks(int marksPerPeriod);
    virtual void IncreaseStep();
    virtual void DecreaseStep();
    // Check marks of the option items (and of the magnified windows' items) from the state.
    virtual void SyncOptionChecks();
    void SetAuxItemChecked(AuxStar star, bool checked);
    void EnableStepItems();

    // Qt's activation of the window (the user coming back to it): sets the help topic F1
    // opens to the physics topic, and nothing else. Minimising a running window pauses it.
    virtual void Activated();
    // The topic of the physics help.
    virtual int PhysicsHelpTopic() const;

    // Zoom menu.
    virtual void ZoomStep(ZoomDirection direction);
    virtual void RescaleFromExtents();
    virtual void RestoreOriginalScale();

protected:
    ThreeBodyState& state();
    ThreeBodyViews& views() { return views_; }
    const ViewWindowProfile& profile() const { return profile_; }
    // An item of the Options menu; null when the window has none of that kind (the time
    // marks' submenu is not an item).
    QAction* OptionAction(OptionItem item) const { return options_[static_cast<std::size_t>(item)]; }

    // Building blocks of the operations above.
    // The full redraw of the view, in the colours the model sets for it (SetColorsForRedraw).
    void RedrawFigure();
    void SetCounterLabel();
    void EnableGo();
    void SetRunning(bool running);
    // The magnified windows as the start of a view after a reset shows them.
    virtual void ShowWantedAuxWindows();
    // The rules the window's ticks run the clock by: the figure's frames grow their extents, and
    // the profile's tick limit restarts the run.
    ClockRules RunClockRules() const;
    // The run has ended (a fall or an escape) and the tick drew its last step and the ending:
    // the beep, Start disabled, the run stopped.
    void EndRun();
    // The options' further effects.
    virtual void DarkSkyToggled();
    virtual void StarsToggled();
    virtual void BrightPointToggled();
    void OpenExamples();
    void OpenSettings();

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolRow();
    void buildPictures();
    void buildMenus();
    void buildOptionsMenu(QMenu& options);
    void buildMarksSubmenu(QMenu& options);
    void buildViewMenu(QMenu& viewMenu);
    void clientResized();
    void layOutPictures(TwipsSize outer);

    ThreeBodyViews& views_;
    const int viewIndex_;
    const ViewWindowProfile& profile_;
    std::unique_ptr<ViewFigure> figure_;

    tessmoor::RunWindowKit* kit_ = nullptr;
    Flag runningFlag_ = kFalse;
    bool placed_ = false;
    tessmoor::ClientAreaWidget* client_ = nullptr;
    std::array<tessmoor::PictureBox*, 2> pictures_{};
    std::array<QAction*, kOptionItemCount> options_{};  // by OptionItem
    std::array<QAction*, 2> auxItems_{};  // light (Mnu_Geo), heavy (Mnu_Hel)
    QAction* increase_ = nullptr;
    QAction* decrease_ = nullptr;
};

}  // namespace threebody
