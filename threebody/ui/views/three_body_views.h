#pragma once
// The view windows of the three-body programs: the six main windows (one shown at a time) and
// the two magnified windows, as the program sees them through ViewsPort, and the operations
// that involve more than one of them (switching views, showing, redrawing and closing the
// magnified windows).
//
// The eight windows are created hidden the first time the program touches them (the sky
// colours of the pictures, showing a window). A program built on this one derives from this
// class and supplies its own windows, figures and magnified figures through the factories
// below; its profile gives its texts.

#include <array>
#include <functional>
#include <memory>

#include "threebody/draw/magnified_figures.h"
#include "threebody/draw/view_figure.h"
#include "threebody/ui/views/view_window_profile.h"
#include "threebody/ui/views_port.h"

class QWidget;

namespace tessmoor {
class PictureBox;
}

namespace threebody {

class MagnifiedWindow;
class ViewWindow;

// Creates a picture, a child of `parent`. Tests give pictures that record what they are asked.
using PictureFactory = std::function<tessmoor::PictureBox*(QWidget* parent)>;

class ThreeBodyViews : public ViewsPort {
public:
    ThreeBodyViews(ViewsHost& host, const ViewsProfile& profile, PictureFactory pictures = {});
    ~ThreeBodyViews() override;
    ThreeBodyViews(const ThreeBodyViews&) = delete;
    ThreeBodyViews& operator=(const ThreeBodyViews&) = delete;

    // ViewsPort.
    void ApplySkyColorsToPictures(tessmoor::Color pen, tessmoor::Color sky) override;
    std::vector<QWidget*> Windows() override;
    void HideMainWindows(std::optional<int> kept = std::nullopt) override;
    void HideAuxWindows() override;
    void ShowMainWindow(int viewIndex, bool normalState) override;
    void StartViewAfterApply(int viewIndex) override;
    void EnableStepItems() override;
    void PauseRun(int viewIndex) override;

    ViewsHost& host() { return host_; }
    ThreeBodyState& state();
    const ViewsProfile& profile() const { return profile_; }

    // The windows, created hidden when first asked for. An index out of range gives the
    // heavy-star window.
    ViewWindow& window(int viewIndex);
    MagnifiedWindow& magnifiedWindow(AuxStar star);
    MagnifiedFigures& magnifiedFigures();
    // The main window shown now; null when none is.
    ViewWindow* shownWindow();

    // A picture for a window's pane.
    tessmoor::PictureBox* makePicture(QWidget* parent);

    // The View menu's move from the shown window `from` to the window `to`: `from` pauses and
    // hides, the magnified windows follow the rule of the pair, and `to` shows and starts its
    // view, paused, from the state as it is.
    virtual void SwitchView(ViewWindow& from, int to);

    // The magnified windows. Wanted: the window's flag (LightAuxFlag, HeavyAuxFlag) is set.
    bool AuxShown(AuxStar star);
    // Those that are shown and wanted: the ones the per-step drawing serves.
    AuxReach ShownAndWanted();
    // Those that are wanted, shown or not.
    AuxReach Wanted();
    // A single-frame window's item of a magnified window: shown, fitted (when `fit`) and
    // redrawn when `wanted`, else hidden; the flag follows.
    virtual void ToggleAuxWindow(AuxStar star, bool wanted, bool fit);
    // The magnified window closed by the user: hidden, its flag cleared, its item unchecked in
    // the three single-frame windows.
    virtual void CloseAuxWindow(AuxStar star);
    // Shows a hidden magnified window in the normal state; its first show places it, fits and
    // redraws it.
    void ShowAuxWindow(AuxStar star);
    void HideAuxWindow(AuxStar star);

    virtual void FitAuxWindow(AuxStar star);
    // The full redraw, with the window's caption. The heavy-star window is shown if it is
    // hidden, unless a two-pane view is selected (whose magnifications it would not match).
    virtual void RedrawAuxWindow(AuxStar star);
    // The caption and title with the magnification over the view now selected.
    virtual void LabelAuxWindow(AuxStar star);

protected:
    // What a move from the view `from` to the view `to` does to the magnified windows: hide
    // both, and clear the flag of each.
    struct AuxOnSwitch {
        bool Hide = false;
        bool ClearLight = false;
        bool ClearHeavy = false;
    };
    virtual AuxOnSwitch AuxWindowsOnSwitch(int from, int to) const;

    // Factories: called once each, when the windows are first wanted.
    virtual std::unique_ptr<ViewWindow> createWindow(int viewIndex);
    virtual std::unique_ptr<ViewFigure> createFigure(int viewIndex, std::array<tessmoor::Canvas*, 2> panes);
    virtual std::unique_ptr<MagnifiedFigures> createMagnifiedFigures(tessmoor::Canvas& light, tessmoor::Canvas& heavy);

private:
    void ensureWindows();

    ViewsHost& host_;
    const ViewsProfile& profile_;
    PictureFactory pictures_;
    bool creating_ = false;
    std::unique_ptr<MagnifiedWindow> light_;
    std::unique_ptr<MagnifiedWindow> heavy_;
    std::unique_ptr<MagnifiedFigures> magnified_;
    std::array<std::unique_ptr<ViewWindow>, view::Count> windows_;
};

}  // namespace threebody
