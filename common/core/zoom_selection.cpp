/*
 * Tracks a mouse-drawn zoom rectangle through three states: a dashed band while the left button is
 * held, a shown solid rectangle after release, and a drag of that rectangle. first_ and last_ hold
 * the band's corners, anchor_ holds the pointer's last position during a drag, and width_ and
 * height_ fix the rectangle's size from the release on. Every change first draws the old shape
 * again, which removes it in exclusive-or mode, and then draws the new one. So the draw calls must
 * stay in pairs, or a stale outline remains on the picture.
 */
#include "common/core/zoom_selection.h"

#include <algorithm>

#include "common/core/numbers.h"

namespace tessmoor {

namespace {

// Rounded positions and sizes are held within a billion pixels.
constexpr int kFar = 1000000000;

}  // namespace

bool ZoomSelection::inside(double x, double y) const {
    // The inequalities are strict, so a press exactly on the border counts as outside and removes
    // the rectangle instead of dragging it.
    return rect_.left < x && x < rect_.right && rect_.top < y && y < rect_.bottom;
}

void ZoomSelection::draw(Canvas& c, const Rect& r, Color pen, PenStyle style) {
    c.setDrawMode(DrawMode::exclusiveOr);
    c.setFillStyle(FillStyle::transparent);
    c.setPenStyle(style);
    c.setPenWidth(1);
    c.box(r.left, r.top, r.right, r.bottom, BoxFill::outline, pen);
    // Leaves the pen solid so that later drawing on the shared canvas does not inherit the dashed
    // style.
    c.setPenStyle(PenStyle::solid);
}

// Orders the corners so the band works whichever way it is dragged: first (50, 40) and last (10,
// 60) give (10, 40, 50, 60).
ZoomSelection::Rect ZoomSelection::band() const {
    return {std::min(first_.x, last_.x), std::min(first_.y, last_.y), std::max(first_.x, last_.x),
            std::max(first_.y, last_.y)};
}

bool ZoomSelection::press(Canvas& c, Button button, double x, double y, Color pen) {
    if (button == Button::right) return false;
    // Set before any branch so that pointerInside reflects the press.
    last_ = {nearestInteger(x, -kFar, kFar), nearestInteger(y, -kFar, kFar)};
    if (shown_) {
        if (button == Button::left && inside(x, y)) {
            dragging_ = true;
            anchor_ = {nearestInteger(x, -kFar, kFar), nearestInteger(y, -kFar, kFar)};
            return false;
        }
        erase(c, pen);
        return true;
    }
    if (button == Button::left) {
        banding_ = true;
        // The band starts as a single point; the first move's redraw removes that point.
        first_ = last_ = {nearestInteger(x, -kFar, kFar), nearestInteger(y, -kFar, kFar)};
        draw(c, band(), pen, PenStyle::dashed);
    }
    return false;
}

ZoomSelection::Pointer ZoomSelection::move(Canvas& c, double x, double y, Color pen, bool crosshairAllowed) {
    Pointer pointer = Pointer::arrow;
    if (!shown_) {
        if (crosshairAllowed) pointer = Pointer::crosshair;
        if (banding_) {
            draw(c, band(), pen, PenStyle::dashed);
            last_ = {nearestInteger(x, -kFar, kFar), nearestInteger(y, -kFar, kFar)};
            draw(c, band(), pen, PenStyle::dashed);
        }
    } else if (inside(x, y)) {
        pointer = Pointer::sizeAll;
        if (dragging_) {
            draw(c, rect_, pen, PenStyle::solid);
            // Moves by the travel since the last anchor and then adds the fixed size, so rounding
            // never changes the size: left 100, anchor 200, pointer 205 gives left 105.
            rect_.left = nearestInteger(rect_.left + x - anchor_.x, -kFar, kFar);
            rect_.top = nearestInteger(rect_.top + y - anchor_.y, -kFar, kFar);
            rect_.right = rect_.left + width_;
            rect_.bottom = rect_.top + height_;
            draw(c, rect_, pen, PenStyle::solid);
            anchor_ = {nearestInteger(x, -kFar, kFar), nearestInteger(y, -kFar, kFar)};
        }
    }
    last_ = {nearestInteger(x, -kFar, kFar), nearestInteger(y, -kFar, kFar)};
    return pointer;
}

void ZoomSelection::release(Canvas& c, Color pen, const Fit& fit) {
    if (banding_) {
        // Removes the dashed band before the solid rectangle replaces it.
        draw(c, band(), pen, PenStyle::dashed);
        Rect r = band();
        width_ = r.right - r.left;
        height_ = r.bottom - r.top;
        const float w = static_cast<float>(fit.width), h = static_cast<float>(fit.height);
        // With extent 10, scale 20 and an 800 x 600 picture, the least height is 20 px and the
        // least width is about 27 px, capped at the picture's size.
        if (0.1f * fit.extent * w / h > width_ / fit.scale) width_ = std::min(nearestInteger(0.1f * fit.extent * w / h * fit.scale, -kFar, kFar), fit.width);
        if (0.1f * fit.extent > height_ / fit.scale) height_ = std::min(nearestInteger(0.1f * fit.extent * fit.scale, -kFar, kFar), fit.height);
        // A rectangle of no size cannot take the picture's proportions.
        width_ = std::max(width_, 1);
        height_ = std::max(height_, 1);
        // The rectangle only grows to take the picture's proportions: with a 100 x 45 band on 800
        // x 600, the ratio 2.22 exceeds 1.33, so the height becomes 75.
        if (static_cast<float>(width_) / height_ > w / h)
            height_ = std::max(nearestInteger(h / w * width_, -kFar, kFar), 1);
        else
            width_ = std::max(nearestInteger(w / h * height_, -kFar, kFar), 1);
        // Keeps the band's middle: a band with top 20 and bottom 65 that grows to height 75 gets
        // top 5.
        r.left = nearestInteger(0.5 * (r.left + r.right - width_), -kFar, kFar);
        r.top = nearestInteger(0.5 * (r.top + r.bottom - height_), -kFar, kFar);
        r.right = r.left + width_;
        r.bottom = r.top + height_;
        rect_ = r;
        draw(c, rect_, pen, PenStyle::solid);
        shown_ = true;
        banding_ = false;
    } else if (dragging_) {
        dragging_ = false;
    }
}

void ZoomSelection::erase(Canvas& c, Color pen) {
    // Only a shown rectangle is drawn again; drop then clears every state.
    if (shown_) draw(c, rect_, pen, PenStyle::solid);
    drop();
}

void ZoomSelection::drop() {
    shown_ = false;
    banding_ = false;
    dragging_ = false;
}

}  // namespace tessmoor
