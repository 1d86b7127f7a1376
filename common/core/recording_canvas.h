#pragma once
// A canvas that draws nothing and keeps every drawing call, for tests of drawing code: each
// op holds its device pixel positions (unrounded, exactly as the scale gave them) and the
// state it was drawn with.
//
// Text metrics are fixed so that tests can work them out by hand: with s the font size in
// points and k = 20 / twipsPerPixel pixels per point, a text is 0.6·s·k pixels wide per
// character (UTF-8 code point) and 1.2·s·k pixels high. At the default 15 twips per pixel a
// 10-point text is 8 pixels per character and 16 pixels high.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/canvas.h"

namespace tessmoor {

enum class OpKind { clear, line, polyline, box, circle, arc, point, text };

struct CanvasOp {
    OpKind kind = OpKind::clear;
    DrawState state;                  // as it was when the call was made
    Color color;                      // lines, dot or text colour (the back colour for clear)
    std::vector<CanvasPoint> points;  // device pixels: line ends, polyline, box corners,
                                      // circle or arc centre, dot, top left of a text
    double radius = 0;                // device pixels
    double startAngle = 0, endAngle = 0;
    BoxFill boxFill = BoxFill::outline;
    std::string text;
};

class RecordingCanvas final : public Canvas {
public:
    explicit RecordingCanvas(int pixelWidth = 800, int pixelHeight = 600, double twipsPerPixel = 15);

    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }
    double twipsPerPixelX() const override { return twipsPerPixel_; }
    double twipsPerPixelY() const override { return twipsPerPixel_; }
    // A size below zero is taken as zero.
    void setPixelSize(int width, int height);

    const std::vector<CanvasOp>& ops() const { return ops_; }
    std::vector<CanvasOp> opsOfKind(OpKind kind) const;
    std::size_t count(OpKind kind) const;
    void forgetOps() { ops_.clear(); }

protected:
    void paintClear() override;
    void paintLine(CanvasPoint from, CanvasPoint to, Color color) override;
    void paintPolyline(std::span<const CanvasPoint> points, Color color) override;
    void paintBox(CanvasPoint corner1, CanvasPoint corner2, BoxFill fill, Color color) override;
    void paintCircle(CanvasPoint centre, double radius, Color color) override;
    void paintArc(CanvasPoint centre, double radius, double startAngle, double endAngle,
                  Color color) override;
    void paintPoint(CanvasPoint at, Color color) override;
    void paintText(CanvasPoint topLeft, std::string_view text) override;
    double textPixelWidth(std::string_view text) const override;
    double textPixelHeight(std::string_view text) const override;

private:
    CanvasOp& add(OpKind kind, Color color, std::vector<CanvasPoint> points);
    double pixelsPerPoint() const { return 20.0 / twipsPerPixel_; }

    int width_;
    int height_;
    double twipsPerPixel_;
    std::vector<CanvasOp> ops_;
};

}  // namespace tessmoor
