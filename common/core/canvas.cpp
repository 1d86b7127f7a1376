/*
 * Implements the device-independent half of Canvas. Arguments are checked, scale units are turned
 * into device pixels, the device's paint function is called, and the current position is moved.
 * Every conversion goes through scaleLeft/Top and pixelsPerUnitX/Y, which read mode_ and the user
 * fields that only the scale setters change. Drawing calls check their values before painting, so
 * a refused call leaves both the surface and the current position as they were.
 */
#include "common/core/canvas.h"

#include <cmath>

namespace tessmoor {

namespace {

// Scale bounds and angles must be finite as well as numbers, while coordinates need only not be
// NaN.
bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Coordinates and radii may be infinite (a body thrown far away); only NaN has no place.
bool isNumber(double v) { return !std::isnan(v); }
bool areNumbers(double a, double b) { return !std::isnan(a) && !std::isnan(b); }

}  // namespace

void Canvas::setScalePixels() {
    mode_ = ScaleMode::pixels;
    moveTo(0, 0);
}

void Canvas::setScaleTwips() {
    mode_ = ScaleMode::twips;
    moveTo(0, 0);
}

bool Canvas::setUserScale(double left, double top, double width, double height) {
    // A zero width or height would make pixelsPerUnit divide by zero. A refused scale leaves the
    // mode and the current position unchanged.
    if (!finite(left, top) || !finite(width, height) || width == 0 || height == 0) return false;
    mode_ = ScaleMode::user;
    userLeft_ = left;
    userTop_ = top;
    userWidth_ = width;
    userHeight_ = height;
    moveTo(left, top);
    return true;
}

double Canvas::scaleLeft() const { return mode_ == ScaleMode::user ? userLeft_ : 0.0; }
double Canvas::scaleTop() const { return mode_ == ScaleMode::user ? userTop_ : 0.0; }

double Canvas::scaleWidth() const {
    switch (mode_) {
    case ScaleMode::pixels: return pixelWidth();
    case ScaleMode::twips: return pixelWidth() * twipsPerPixelX();
    // The user case leaves the switch and falls to the return below, as it does in the three
    // functions that follow.
    case ScaleMode::user: break;
    }
    return userWidth_;
}

double Canvas::scaleHeight() const {
    switch (mode_) {
    case ScaleMode::pixels: return pixelHeight();
    case ScaleMode::twips: return pixelHeight() * twipsPerPixelY();
    case ScaleMode::user: break;
    }
    return userHeight_;
}

double Canvas::pixelsPerUnitX() const {
    switch (mode_) {
    case ScaleMode::pixels: return 1.0;
    case ScaleMode::twips: return 1.0 / twipsPerPixelX();
    case ScaleMode::user: break;
    }
    // A negative user width gives a negative factor, which flips the axis. Example: 400 pixels
    // over a width of -100 gives -4.
    return pixelWidth() / userWidth_;
}

double Canvas::pixelsPerUnitY() const {
    switch (mode_) {
    case ScaleMode::pixels: return 1.0;
    case ScaleMode::twips: return 1.0 / twipsPerPixelY();
    case ScaleMode::user: break;
    }
    return pixelHeight() / userHeight_;
}

CanvasPoint Canvas::toPixels(double x, double y) const {
    if (mode_ == ScaleMode::pixels) return {x, y};
    // Example: on 400 by 200 pixels, a user scale with left 10, top 0, width 100 and height -50
    // maps (60, -25) to ((60-10)*4, (-25-0)*(200/-50)), which is (200, 100).
    return {(x - scaleLeft()) * pixelsPerUnitX(), (y - scaleTop()) * pixelsPerUnitY()};
}

CanvasPoint Canvas::fromPixels(double px, double py) const {
    if (mode_ == ScaleMode::pixels) return {px, py};
    // A picture of zero size maps everything to its corner and back.
    const double kx = pixelsPerUnitX(), ky = pixelsPerUnitY();
    return {scaleLeft() + (kx != 0 ? px / kx : 0.0), scaleTop() + (ky != 0 ? py / ky : 0.0)};
}

bool Canvas::setPenWidth(int pixels) {
    if (pixels < 1 || pixels > 32767) return false;
    state_.penWidth = pixels;
    return true;
}

bool Canvas::setFont(const FontChoice& font) {
    // The negated comparison also refuses a NaN size, which would pass a plain out-of-range test.
    if (font.name.empty() || !(font.size > 0 && font.size < 1000)) return false;
    state_.font = font;
    return true;
}

bool Canvas::setFontName(std::string_view name) {
    if (name.empty()) return false;
    state_.font.name = std::string(name);
    return true;
}

bool Canvas::setFontSize(double points) {
    if (!(points > 0 && points < 1000)) return false;
    state_.font.size = points;
    return true;
}

bool Canvas::setCurrentPosition(double x, double y) {
    // Only NaN is refused here; infinite coordinates are accepted as a current position.
    if (!areNumbers(x, y)) return false;
    moveTo(x, y);
    return true;
}

void Canvas::clear() {
    paintClear();
    moveTo(scaleLeft(), scaleTop());
}

void Canvas::line(double x1, double y1, double x2, double y2, std::optional<Color> color) {
    if (!areNumbers(x1, y1) || !areNumbers(x2, y2)) return;
    paintLine(toPixels(x1, y1), toPixels(x2, y2), color.value_or(state_.foreColor));
    moveTo(x2, y2);
}

void Canvas::lineTo(double x, double y, std::optional<Color> color) {
    // line() performs the checks, so a refused lineTo also leaves the current position unchanged.
    line(current_.x, current_.y, x, y, color);
}

void Canvas::polyline(std::span<const CanvasPoint> points, std::optional<Color> color) {
    if (points.empty()) return;
    // The buffer is reused between calls. A NaN at any point abandons the whole polyline before
    // anything is painted.
    devicePoints_.clear();
    for (const CanvasPoint& p : points) {
        if (!areNumbers(p.x, p.y)) return;
        devicePoints_.push_back(toPixels(p.x, p.y));
    }
    paintPolyline(devicePoints_, color.value_or(state_.foreColor));
    moveTo(points.back().x, points.back().y);
}

void Canvas::box(double x1, double y1, double x2, double y2, BoxFill fill, std::optional<Color> color) {
    if (!areNumbers(x1, y1) || !areNumbers(x2, y2)) return;
    paintBox(toPixels(x1, y1), toPixels(x2, y2), fill, color.value_or(state_.foreColor));
    moveTo(x2, y2);
}

void Canvas::circle(double x, double y, double radius, std::optional<Color> color) {
    if (!areNumbers(x, y) || !isNumber(radius)) return;
    // The absolute value keeps the device radius positive under a flipped horizontal axis or a
    // negative radius. For example, a factor of -4 and a radius of 5 give 20 pixels.
    paintCircle(toPixels(x, y), std::abs(radius * pixelsPerUnitX()), color.value_or(state_.foreColor));
    moveTo(x, y);
}

void Canvas::arc(double x, double y, double radius, double startAngle, double endAngle,
                 std::optional<Color> color) {
    if (!areNumbers(x, y) || !isNumber(radius) || !finite(startAngle, endAngle)) return;
    paintArc(toPixels(x, y), std::abs(radius * pixelsPerUnitX()), startAngle, endAngle,
             color.value_or(state_.foreColor));
    moveTo(x, y);
}

void Canvas::point(double x, double y, std::optional<Color> color) {
    if (!areNumbers(x, y)) return;
    paintPoint(toPixels(x, y), color.value_or(state_.foreColor));
    moveTo(x, y);
}

void Canvas::print(std::string_view text, TextEnd end) {
    const CanvasPoint at = toPixels(current_.x, current_.y);
    // The point is checked after conversion because an infinite position multiplied by a zero
    // factor becomes NaN only here.
    if (!areNumbers(at.x, at.y)) return;
    paintText(at, text);
    if (end == TextEnd::sameLine) {
        // The text's pixel width is converted back to scale units. Example: in twips at 15 twips
        // per pixel, text 40 pixels wide printed at x 300 twips (20 pixels) moves x to 60 pixels,
        // which is 900 twips.
        moveTo(fromPixels(at.x + textPixelWidth(text), at.y).x, current_.y);
    } else {
        // x returns to the scale's left edge, and y moves down by one text height, converted
        // through pixels so that the scale's direction is respected.
        moveTo(scaleLeft(), fromPixels(at.x, at.y + textPixelHeight(text)).y);
    }
}

double Canvas::textWidth(std::string_view text) const {
    // Dividing by the absolute factor keeps sizes non-negative on reversed axes; a zero factor
    // gives 0 instead of dividing by zero.
    const double k = std::abs(pixelsPerUnitX());
    return k != 0 ? textPixelWidth(text) / k : 0.0;
}

double Canvas::textHeight(std::string_view text) const {
    const double k = std::abs(pixelsPerUnitY());
    return k != 0 ? textPixelHeight(text) / k : 0.0;
}

}  // namespace tessmoor
