/*
 * Keeps each paint call of the Canvas base as a CanvasOp in ops_ instead of drawing it, so tests
 * can look at what drawing code asked for. Every paint method goes through add, which stamps the
 * op with the draw state current at the call. Tests read the ops back with ops, opsOfKind and
 * count, and clear them with forgetOps. Text width and height come from the font size and a code
 * point count, not from a real font.
 */
#include "common/core/recording_canvas.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tessmoor {

namespace {

// Code points of UTF-8 text: every byte that does not continue a sequence starts one.
std::size_t codePoints(std::string_view text) {
    // A UTF-8 continuation byte has 10 in its top two bits, so masking with 0xC0 and comparing
    // with 0x80 finds it. A two-byte character therefore counts once. Any other byte counts as one
    // code point, even in malformed text.
    const auto startsCodePoint = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), startsCodePoint));
}

}  // namespace

// If twipsPerPixel is NaN, infinite, zero or negative, 15 is used instead, so pixelsPerPoint (20
// divided by it) stays finite and positive.
RecordingCanvas::RecordingCanvas(int pixelWidth, int pixelHeight, double twipsPerPixel)
    : width_(std::max(pixelWidth, 0)),
      height_(std::max(pixelHeight, 0)),
      twipsPerPixel_(std::isfinite(twipsPerPixel) && twipsPerPixel > 0 ? twipsPerPixel : 15.0) {}

void RecordingCanvas::setPixelSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

std::vector<CanvasOp> RecordingCanvas::opsOfKind(OpKind kind) const {
    std::vector<CanvasOp> result;
    std::copy_if(ops_.begin(), ops_.end(), std::back_inserter(result),
                 [kind](const CanvasOp& op) { return op.kind == kind; });
    return result;
}

std::size_t RecordingCanvas::count(OpKind kind) const {
    return static_cast<std::size_t>(
        std::count_if(ops_.begin(), ops_.end(), [kind](const CanvasOp& op) { return op.kind == kind; }));
}

// The returned reference is valid only until the next add, because emplace_back may reallocate
// ops_. Callers therefore set their extra fields on it at once.
CanvasOp& RecordingCanvas::add(OpKind kind, Color color, std::vector<CanvasPoint> points) {
    CanvasOp& op = ops_.emplace_back();
    op.kind = kind;
    op.state = state();
    op.color = color;
    op.points = std::move(points);
    return op;
}

// A clear records no points and takes its colour from the state's back colour.
void RecordingCanvas::paintClear() { add(OpKind::clear, state().backColor, {}); }

void RecordingCanvas::paintLine(CanvasPoint from, CanvasPoint to, Color color) {
    add(OpKind::line, color, {from, to});
}

void RecordingCanvas::paintPolyline(std::span<const CanvasPoint> points, Color color) {
    add(OpKind::polyline, color, {points.begin(), points.end()});
}

void RecordingCanvas::paintBox(CanvasPoint corner1, CanvasPoint corner2, BoxFill fill, Color color) {
    add(OpKind::box, color, {corner1, corner2}).boxFill = fill;
}

void RecordingCanvas::paintCircle(CanvasPoint centre, double radius, Color color) {
    add(OpKind::circle, color, {centre}).radius = radius;
}

void RecordingCanvas::paintArc(CanvasPoint centre, double radius, double startAngle, double endAngle,
                               Color color) {
    CanvasOp& op = add(OpKind::arc, color, {centre});
    op.radius = radius;
    op.startAngle = startAngle;
    op.endAngle = endAngle;
}

void RecordingCanvas::paintPoint(CanvasPoint at, Color color) { add(OpKind::point, color, {at}); }

void RecordingCanvas::paintText(CanvasPoint topLeft, std::string_view text) {
    // Text has no colour argument, so the state's fore colour is recorded.
    add(OpKind::text, state().foreColor, {topLeft}).text = std::string(text);
}

double RecordingCanvas::textPixelWidth(std::string_view text) const {
    // Example: three code points at 10 points and 15 twips per pixel give 3 × 0.6 × 10 × (20/15) =
    // 24 pixels.
    return static_cast<double>(codePoints(text)) * 0.6 * state().font.size * pixelsPerPoint();
}

// The height does not depend on the text, so an empty string gets the same height as any other.
double RecordingCanvas::textPixelHeight(std::string_view) const {
    return 1.2 * state().font.size * pixelsPerPoint();
}

}  // namespace tessmoor
