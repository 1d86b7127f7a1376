#pragma once
// The main window of varnok, `Form1`: the launch scene in `Picture1`, Start/Pause and Restart
// over it with the flight clock and the speed bar, the launch input panel, the menus with their
// options, and the run of the launch list one after another or all at once.

#include "ballistics/draw/launch_page_picture.h"
#include "ballistics/draw/launch_scene_picture.h"
#include "ballistics/model/ballistic_state.h"
#include "ballistics/model/scene_extent.h"
#include "common/core/uniform_random.h"
#include "common/ui/run_window_kit.h"
#include "common/ui/window_kit.h"

#include <QMainWindow>
#include <QSize>

#include <memory>

class QAction;

namespace tessmoor {
class AppContext;
class PictureBox;
}  // namespace tessmoor

namespace ballistics {

class LaunchInputPanel;
class MagnifiedLaunchSink;
class MagnifierWindow;
class VarnokExamples;
class VarnokPrintHost;

inline constexpr int kVarnokHelpTopic = 5;

tessmoor::RunWindowConfig ballisticBehaviourConfig();

class BallisticWindow : public QMainWindow {
public:
    BallisticWindow(tessmoor::AppContext& ctx, BallisticModel& model);
    ~BallisticWindow() override;

    // The window's load: help topic, locale, options, the sky, the default list, the
    // placement at the left half of the screen, and Restart.
    void Load(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips());

    // The run commands (Start/Pause and Restart clicks) and the timer work.
    void Go();
    void Restart();
    void Tick();

    // The scale fitted to the launches and the picture, and the scene drawn again.
    void ComputeScale();
    void RedrawScene();
    // The Input menu: a running launch pauses and the panel opens.
    void ShowInputPanel();
    // The panel's Ok: the scene fitted, redrawn and prepared from launch 1.
    void AcceptPanel();
    // The menu item of the launch mode.
    void SwitchLaunchMode();
    // After an example was applied to the model (or printing armed): the options shown as the
    // model holds them, the scene fitted and drawn from launch 1, ready for Start.
    void ApplyExampleOrPrintStart();

    // The magnifier (ballistic_window_zoom.cpp). `Mnu_Zoom`: opens the magnifier or refreshes
    // it, fitted to the orbit ahead of the sequential body.
    void OpenMagnifier();
    // The magnifier's doorbell: skipped once after its Close, else a refresh in sequential mode.
    void RingMagnifier();
    // The magnifier hidden and closed (simultaneous launches, a maximised window, the Examples
    // and Input items).
    void CloseMagnifier();
    MagnifierWindow& magnifier() { return *magnifier_; }

    // The example sets (`Mnu_Examples`); the magnifier closes first.
    void ShowExamples();
    VarnokExamples& examples() { return *examples_; }
    // The start-up with an example number on the command line: applied examples open the
    // magnifier in sequential mode.
    void SetStartedWithExample(bool started) { startedWithExample_ = started; }

    BallisticModel& model() { return model_; }
    const SceneOptions& options() const { return options_; }
    const SceneExtent& extent() const { return extent_; }
    tessmoor::RunWindowKit& kit() { return *kit_; }
    tessmoor::ViewTimer& timer() { return kit_->timer(); }
    tessmoor::PictureBox& picture() { return *picture_; }
    const LaunchScenePicture& figure() const { return *figure_; }
    LaunchInputPanel& panel() { return *panel_; }
    bool running() const { return tessmoor::IsSet(model_.run.Running); }

    // Printing (ballistic_window_print.cpp): the Print menu, and the figure on the page while
    // one is printed.
    void ShowPrintDialog();
    // A figure being printed, or a data file being written, is finished as the Print menu
    // finishes them.
    void FinishPrinting();
    VarnokPrintHost& printing() { return *print_; }
    const LaunchPagePicture& pageFigure() const { return page_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The activation brings the printed figure's trace up to date.
    void changeEvent(QEvent* event) override;

private:
    // Restored or maximised (the kit's stateChanged), the window fits its scene again.
    void windowStateChanged();
    void buildControls();
    void buildMenus();
    void layoutPicture();
    void setMinimumForPanel(bool panelShown);
    void prepareLaunches();
    void showClock();
    void showCaptions();
    void mirrorLaunchMode();
    void applySky();
    void toggleBrightPoint();
    void afterResize();
    int starPairs(int pixelWidth) const;
    // The osculating conic of the sequential body, in the main picture and the open magnifier.
    void drawOsculatingConic();
    void updateZoomItem();
    // The magnifier is offered in sequential mode, in a window neither maximised nor showing the
    // input panel (whose opening closes it).
    bool magnifierOffered() const;
    void buildMagnifier();
    // Printing (ballistic_window_print.cpp).
    void buildPrinting();
    void prepareForPrinting();
    // The page figure while a figure is printed (the model's print flags brought up to date),
    // else null.
    LaunchPagePicture* armedPage();
    // A figure is printed or a data file written.
    bool printingUnderway();
    FigureBox printFigureBox() const;
    void fitPage();
    void activatedWhilePrinting();

    tessmoor::AppContext& ctx_;
    BallisticModel& model_;
    tessmoor::UniformRandom random_;
    SceneOptions options_;
    SceneExtent extent_;
    tessmoor::ScreenTwips screen_;

    tessmoor::RunWindowKit* kit_ = nullptr;
    tessmoor::PictureBox* picture_ = nullptr;
    std::unique_ptr<LaunchScenePicture> figure_;
    LaunchInputPanel* panel_ = nullptr;
    std::unique_ptr<VarnokPrintHost> print_;
    LaunchPagePicture page_{model_};
    QAction* mnuAutoscaling_ = nullptr;
    QAction* mnuSimultaneous_ = nullptr;
    QAction* mnuMarks_ = nullptr;
    QAction* mnuHead_ = nullptr;
    std::unique_ptr<MagnifierWindow> magnifier_;
    std::unique_ptr<MagnifiedLaunchSink> tickSink_;
    std::unique_ptr<VarnokExamples> examples_;
    QAction* mnuZoom_ = nullptr;
    bool refreshingMagnifier_ = false;
    bool startedWithExample_ = false;
    bool loaded_ = false;
    // The size the window took to make room for the input panel, until its resize arrives.
    QSize enlargedForPanel_;
};

}  // namespace ballistics
