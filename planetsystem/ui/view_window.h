#pragma once
// A view window of morvane: one class for the six windows, driven by their table
// (window_traits.h). It has the tool row (start and pause, restart, erase, the speed bar, the
// year counter), its menus and hidden context menu, one or two pictures that keep their image,
// and its timer; it runs the simulation of the program's one record.
//
// The program's calls (Activate, RingDoorbell, hide) are the only way in: Qt's own activation
// of the window, which happens whenever the user comes back to it, neither redraws nor resets.

#include <QMainWindow>

#include <array>
#include <memory>

#include "common/core/model_basics.h"
#include "common/core/zoom_selection.h"
#include "planetsystem/draw/osculating_orbit.h"
#include "planetsystem/draw/pane_view.h"
#include "planetsystem/ui/window_traits.h"

class QAction;
class QMenu;

namespace tessmoor {
class PictureBox;
class RunWindowKit;
class ViewTimer;
}  // namespace tessmoor

namespace planetsystem {

class MorvaneHost;

class PlanetViewWindow : public QMainWindow {
    Q_OBJECT

public:
    PlanetViewWindow(MorvaneHost& host, const WindowTraits& traits);
    ~PlanetViewWindow() override;

    const WindowTraits& traits() const { return traits_; }
    bool running() const { return tessmoor::IsSet(runningFlag_); }
    tessmoor::ViewTimer& timer();
    tessmoor::RunWindowKit& kit() { return *kit_; }
    int paneCount() const { return traits_.paneCount; }
    tessmoor::PictureBox& picture(int pane) { return *pictures_[pane]; }
    const PaneView& pane(int index) const { return panes_[index]; }
    const ViewGeometry& geometry() const { return geometry_; }
    const tessmoor::ZoomSelection& selection(int pane) const { return selections_[pane]; }
    // The message line the last merge wrote into the pictures.
    const std::string& messageLine() const { return messageLine_; }

    // Form_Activate: help topic, frame positions, the first placement, the tool row and option
    // marks from the record, then scale, time step and a full redraw.
    void Activate();
    // The doorbell the program rings after showing the window.
    void RingDoorbell();
    // Pauses without drawing, as opening the frame menu does.
    void LightPause();

    // Run control.
    void ToggleRun();
    void RestartRun();
    void EraseTraces();
    void ReverseTime();
    void SimulationTick();

    // Frames and leaving the view.
    void FrameMenuOpened();
    void SwitchView(std::int16_t frameMode);
    void OpenInputFromView();
    void OpenExamplesFromView();

    // Options.
    void SelectTimeMarks(int marksPerYear);  // 0: no marks
    void IncreaseStep();
    void DecreaseStep();
    void SyncOptionChecks();

    // Zoom.
    void ZoomIn();
    void ZoomOut();
    void AutoScale();
    void ScaleView();

    // The full redraw of the window's pictures with their star fields. A two-frame window
    // draws one field into both panes when `sharedField` or when the panes' scales are equal.
    void RedrawWindow(bool sharedField = false);
    // The pictures' back and pen colours from the record; clears them.
    void ApplyPictureColours();

    // Mouse over pane `pane`, positions in pixels.
    void PicturePress(int pane, tessmoor::ZoomSelection::Button button, double x, double y);
    void PictureMove(int pane, double x, double y);
    void PictureRelease(int pane, tessmoor::ZoomSelection::Button button);
    void PictureDoubleClick(int pane);

    // Lays the pictures out for the client area's size, then scales and redraws once placed.
    void LayOut();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PlanetarySim& sim();
    void buildToolRow(QWidget* client);
    void buildMenus();
    void SetRunning(bool on);
    void ShowYears();
    void UpdateFramePositions();
    void RedrawPane(int pane);
    // The title of pane `pane` as pane `writer`'s redraw words it; a two-frame window's pane font
    // turns bold while the bold title fits.
    std::string PaneTitle(int pane, int writer);
    void DrawPaneTitle(int pane, int writer);
    void DrawStarFields(bool shared);
    void DrawOwnStarField(int pane);
    OrbitPicture OrbitStyle(int pane);
    void DrawOrbitsAtStart();
    void HandleMerge(const MergeOutcome& outcome);
    void LeaveView();
    float PaneRatio(int pane) const;
    tessmoor::PictureBox* makePicture(QWidget* parent, const PaneTraits& pane);

    MorvaneHost& host_;
    const WindowTraits& traits_;
    std::array<PaneView, 2> panes_{};
    ViewGeometry geometry_;
    ViewPixels pixels_;
    std::array<tessmoor::ZoomSelection, 2> selections_{};
    bool wasRunning_ = false;
    bool crosshairAllowed_ = true;
    bool laidOut_ = false;
    bool activating_ = false;
    int toolRowWidth_ = 0;
    std::string messageLine_;

    tessmoor::RunWindowKit* kit_ = nullptr;
    tessmoor::Flag runningFlag_ = tessmoor::kFalse;
    bool placed_ = false;
    QWidget* client_ = nullptr;
    std::array<tessmoor::PictureBox*, 2> pictures_{};
    QWidget* doorbell_ = nullptr;
    QMenu* frameMenu_ = nullptr;
    QAction* dark_ = nullptr;
    QAction* stars_ = nullptr;
    QAction* traces_ = nullptr;
    QAction* thick_ = nullptr;
    QAction* oscul_ = nullptr;
    QAction* sounds_ = nullptr;
    QAction* increase_ = nullptr;
    QAction* decrease_ = nullptr;
};

}  // namespace planetsystem
