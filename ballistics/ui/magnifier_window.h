#pragma once
// The magnifier `Form_Zoom`: a second window whose picture `Picture_Zoom` shows the body of the
// current sequential launch at a larger scale, fitted to the part of its orbit still ahead. The
// main window decides what is drawn there (BallisticWindow::OpenMagnifier); this window keeps
// its picture, its scale and caption, and asks the main window for a refresh (the doorbell)
// when it is resized or its Rescale item is chosen.

#include "ballistics/draw/launch_scene_picture.h"
#include "ballistics/model/magnifier_scale.h"

#include <QMainWindow>

#include <functional>
#include <memory>

namespace tessmoor {
class PictureBox;
}  // namespace tessmoor

namespace ballistics {

struct MagnifierHost {
    // The main window's doorbell: refresh the magnifier unless a close just asked to skip it.
    std::function<void()> ring;
    // Whether the main window is shown (a resize before it is rings nothing).
    std::function<bool()> mainVisible;
    // F1 on the magnifier: the help at the program's current topic.
    std::function<void()> help;
};

class MagnifierWindow : public QMainWindow {
public:
    MagnifierWindow(BallisticModel& model, const SceneOptions& options, MagnifierHost host);
    ~MagnifierWindow() override;

    tessmoor::PictureBox& picture() { return *picture_; }
    LaunchScenePicture& figure() { return *figure_; }
    const MagnifierScale& scale() const { return scale_; }

    // The scale fitted to the body's orbit ahead, the background drawn afresh at it (stars,
    // atmosphere ring, planet, axes) and the caption with the ratio to `main`'s scale; the
    // picture then follows the body from where it is.
    void Redraw(const SceneGeometry& main, tessmoor::UniformRandom& random, int starPairs, bool decimalComma);

    // `Mnu_Close` and the close box: the window hides, the magnifier is closed, and the next
    // ring of the doorbell is skipped.
    void Close();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutPicture();

    BallisticModel& model_;
    MagnifierHost host_;
    tessmoor::PictureBox* picture_ = nullptr;
    std::unique_ptr<LaunchScenePicture> figure_;
    MagnifierScale scale_;
};

}  // namespace ballistics
