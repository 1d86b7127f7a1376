#pragma once
// The zoom rectangle a user draws on a picture with the mouse: a dashed band while the left
// button is held, a solid rectangle after the release that the user can move by dragging it
// and that a zoom command then consumes. Every rectangle is drawn in exclusive-or mode with a
// transparent fill, so drawing it again removes it exactly.
//
// The released rectangle is given a minimum size and the picture's proportions around its
// middle; it may reach beyond the picture.

#include "common/core/canvas.h"

namespace tessmoor {

class ZoomSelection {
public:
    enum class Button { left, right, middle };
    enum class Pointer { arrow, crosshair, sizeAll };

    struct Rect {
        int left = 0, top = 0, right = 0, bottom = 0;
        friend bool operator==(const Rect&, const Rect&) = default;
    };

    // The released rectangle's least size: a tenth of `extent` (in the picture's units, e.g. AU)
    // high at `scale` pixels a unit, as wide in the proportions of the width x height picture.
    struct Fit {
        float extent = 1, scale = 1;
        int width = 1, height = 1;
    };

    bool shown() const { return shown_; }
    bool banding() const { return banding_; }
    bool dragging() const { return dragging_; }
    const Rect& rect() const { return rect_; }
    // Whether the pointer's last position lies strictly inside the shown rectangle.
    bool pointerInside() const { return shown_ && inside(last_.x, last_.y); }

    // A press. A left press inside a shown rectangle starts moving it; any other press removes
    // a shown rectangle (and starts nothing); a left press without one starts a band. Returns
    // whether a shown rectangle was removed.
    bool press(Canvas& c, Button button, double x, double y, Color pen);
    // A move: the band follows the pointer, a rectangle being moved follows its travel. Returns
    // the pointer shape to show (`crosshairAllowed` while the window is ready for a band).
    Pointer move(Canvas& c, double x, double y, Color pen, bool crosshairAllowed);
    // A release of the left or middle button: a band becomes the shown rectangle, sized by `fit`.
    void release(Canvas& c, Color pen, const Fit& fit);
    // Removes a shown rectangle from the picture.
    void erase(Canvas& c, Color pen);
    // Forgets the rectangle without drawing (the picture was redrawn under it).
    void drop();

private:
    struct Point {
        int x = 0, y = 0;
    };
    bool inside(double x, double y) const;
    static void draw(Canvas& c, const Rect& r, Color pen, PenStyle style);
    Rect band() const;

    bool shown_ = false;
    bool banding_ = false;
    bool dragging_ = false;
    Rect rect_;
    Point first_, last_, anchor_;
    int width_ = 0, height_ = 0;
};

}  // namespace tessmoor
