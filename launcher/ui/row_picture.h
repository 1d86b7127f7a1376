/*
 * A picture box that calls an optional hover callback on each mouse move and an optional click
 * callback on a left-button release. Mouse tracking is on from construction, so moves arrive with
 * no button held.
 */
#pragma once
// A picture that reports the mouse moving over it and a click on it.

#include "common/ui/picture_box.h"

#include <QMouseEvent>

#include <functional>

namespace zentaro {

class HoverPicture final : public tessmoor::PictureBox {
public:
    explicit HoverPicture(QWidget* parent) : PictureBox(parent) { setMouseTracking(true); }

    void setHovered(std::function<void()> hovered) { hovered_ = std::move(hovered); }
    void setClicked(std::function<void()> clicked) { clicked_ = std::move(clicked); }

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        PictureBox::mouseMoveEvent(event);
        if (hovered_) hovered_();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        PictureBox::mouseReleaseEvent(event);
        // Only a release inside the picture counts, so pressing here and releasing outside clicks
        // nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked_) clicked_();
    }

private:
    std::function<void()> hovered_;
    std::function<void()> clicked_;
};

}  // namespace zentaro
