#pragma once
// hestrin's relative window `Form_Rel`: the same motion seen from star m or from star M, in its
// picture `Pic_Rel`, drawn by the main window's figure. Closing it only hides it.

#include <QMainWindow>

#include <functional>

namespace tessmoor {
class PictureBox;
}

namespace hestrin {

class BinaryRelativeWindow : public QMainWindow {
public:
    // `ringDoorbell` restarts the main window's run and starts it; `resized` does it for this
    // window's own resize, a window event that closes the main window's panel without its checks;
    // `closed` is the main window's side of the close.
    BinaryRelativeWindow(std::function<void()> ringDoorbell, std::function<void()> resized,
                         std::function<void()> closed);

    tessmoor::PictureBox& picture() { return *picture_; }
    // Shows the window in the normal state; the first showing rings the doorbell once, as the
    // window's own resize does afterwards while both windows are shown.
    void showNormalAndRing(bool mainShown);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutPicture();

    tessmoor::PictureBox* picture_ = nullptr;
    std::function<void()> ringDoorbell_;
    std::function<void()> resized_;
    std::function<void()> closed_;
    bool showing_ = false;
};

}  // namespace hestrin
