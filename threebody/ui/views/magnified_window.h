#pragma once
// A magnified window (Form_Geo about the light star, Form_Hel about the heavy star): a picture
// that keeps its image, a menu to erase, zoom, draw the osculating orbit and close, and a
// context menu. It has no timer: the main view's step moves its planet marker, and its figure
// is drawn by the set's MagnifiedFigures.
//
// Its first show places it at fractions of the screen and fits and redraws it; Qt's activation
// of the window, which happens whenever the user comes back to it, does nothing.

#include <QMainWindow>

#include "threebody/draw/magnified_figures.h"
#include "threebody/ui/views/view_window_profile.h"

class QMenu;

namespace tessmoor {
class ClientAreaWidget;
class PictureBox;
}

namespace threebody {

class ThreeBodyViews;

class MagnifiedWindow : public QMainWindow {
    Q_OBJECT

public:
    MagnifiedWindow(ThreeBodyViews& views, AuxStar star, const MagnifiedWindowProfile& profile);
    ~MagnifiedWindow() override;

    AuxStar star() const { return star_; }
    tessmoor::PictureBox& picture() { return *picture_; }
    bool placed() const { return placed_; }

    // Shows the window, out of the minimised state (a maximised one stays maximised); the first
    // show places, fits and redraws it.
    void ShowWindow();

    // Menu commands.
    void EraseWindow();
    void ZoomWindow(ZoomDirection direction);
    void DrawOsculatingOrbitNow();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    // The client area changed size: the picture, and once placed a fit and redraw.
    void clientResized();

    ThreeBodyViews& views_;
    AuxStar star_;
    const MagnifiedWindowProfile& profile_;
    tessmoor::ClientAreaWidget* client_ = nullptr;
    tessmoor::PictureBox* picture_ = nullptr;
    QMenu* context_ = nullptr;
    bool placed_ = false;
};

}  // namespace threebody
