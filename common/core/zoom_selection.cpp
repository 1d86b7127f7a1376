#include "common/core/zoom_selection.h"

#include <algorithm>

#include "common/core/numbers.h"

namespace tessmoor {

namespace {

int Round(double x) {
    const auto r = roundHalfEven(x);
    return r ? static_cast<int>(std::clamp<std::int64_t>(*r, -1000000000, 1000000000)) : 0;
}

}  // namespace

bool ZoomSelection::inside(double x, double y) const {
    return rect_.left < x && x < rect_.right && rect_.top < y && y < rect_.bottom;
}

void ZoomSelection::draw(Canvas& c, const Rect& r, Color pen, PenStyle style) {
    c.setDrawMode(DrawMode::exclusiveOr);
    c.setFillStyle(FillStyle::transparent);
    c.setPenStyle(style);
    c.setPenWidth(1);
    c.box(r.left, r.top, r.right, r.bottom, BoxFill::outline, pen);
    c.setPenStyle(PenStyle::solid);
}

ZoomSelection::Rect ZoomSelection::band() const {
    return {std::min(first_.x, last_.x), std::min(first_.y, last_.y), std::max(first_.x, last_.x),
            std::max(first_.y, last_.y)};
}

bool ZoomSelection::press(Canvas& c, Button button, double x, double y, Color pen) {
    if (button == Button::right) return false;
    last_ = {Round(x), Round(y)};
    if (shown_) {
        if (button == Button::left && inside(x, y)) {
            dragging_ = true;
            anchor_ = {Round(x), Round(y)};
            return false;
        }
        erase(c, pen);
        return true;
    }
    if (button == Button::left) {
        banding_ = true;
        first_ = last_ = {Round(x), Round(y)};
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
            last_ = {Round(x), Round(y)};
            draw(c, band(), pen, PenStyle::dashed);
        }
    } else if (inside(x, y)) {
        pointer = Pointer::sizeAll;
        if (dragging_) {
            draw(c, rect_, pen, PenStyle::solid);
            rect_.left = Round(rect_.left + x - anchor_.x);
            rect_.top = Round(rect_.top + y - anchor_.y);
            rect_.right = rect_.left + width_;
            rect_.bottom = rect_.top + height_;
            draw(c, rect_, pen, PenStyle::solid);
            anchor_ = {Round(x), Round(y)};
        }
    }
    last_ = {Round(x), Round(y)};
    return pointer;
}

void ZoomSelection::release(Canvas& c, Color pen, const Fit& fit) {
    if (banding_) {
        draw(c, band(), pen, PenStyle::dashed);
        Rect r = band();
        width_ = r.right - r.left;
        height_ = r.bottom - r.top;
        const float w = static_cast<float>(fit.width), h = static_cast<float>(fit.height);
        if (0.1f * fit.extent * w / h > width_ / fit.scale) width_ = std::min(Round(0.1f * fit.extent * w / h * fit.scale), fit.width);
        if (0.1f * fit.extent > height_ / fit.scale) height_ = std::min(Round(0.1f * fit.extent * fit.scale), fit.height);
        // A rectangle of no size cannot take the picture's proportions.
        width_ = std::max(width_, 1);
        height_ = std::max(height_, 1);
        if (static_cast<float>(width_) / height_ > w / h)
            height_ = std::max(Round(h / w * width_), 1);
        else
            width_ = std::max(Round(w / h * height_), 1);
        r.left = Round(0.5 * (r.left + r.right - width_));
        r.top = Round(0.5 * (r.top + r.bottom - height_));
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
    if (shown_) draw(c, rect_, pen, PenStyle::solid);
    drop();
}

void ZoomSelection::drop() {
    shown_ = false;
    banding_ = false;
    dragging_ = false;
}

}  // namespace tessmoor
