#pragma once
// The canvas drawn with a QPainter: the pixel rules of canvas.h for every Qt device. A device
// (the screen picture, the printer page) supplies an active painter, optionally its own image
// for exact exclusive-or drawing, and learns which pixels each call touched.
//
// Exclusive-or drawing. A line, a dot or a filled box is drawn straight onto the image with
// the XOR raster operation: each covers every pixel once. A circle of a solid pen one or two
// pixels wide is rasterized into the image's pixels by raster_circle.h, in copy mode as well,
// so that a marker costs no painter state and no layer; so is a one-pixel solid line of any
// slope, by raster_line.h. Anything else with a fill and an outline, several segments, or text
// is first drawn in copy mode into a transparent scratch layer over its bounding rectangle, and the covered pixels of the layer are then XORed into the image,
// so that a pixel where the outline meets the fill, or two segments meet, is changed once.
//
// Positions far outside the device are kept off the rasterizer: lines are cut to the device
// (widened by the pen), boxes are clamped to it, circles and texts wholly outside are skipped,
// and a circle whose radius exceeds a million pixels is not drawn.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <vector>

#include "common/core/canvas.h"
#include "common/ui/raster_circle.h"

class QPaintDevice;

namespace tessmoor {

inline QColor toQColor(Color c) { return QColor(c.r, c.g, c.b); }

class QtCanvasPainter : public Canvas {
protected:
    QtCanvasPainter() = default;

    // An active painter on the device, or nullptr when the device cannot draw now (a picture
    // of zero size, a printer that failed to start).
    virtual QPainter* beginDrawing() = 0;
    // The image behind the painter, for exact exclusive-or drawing and for circles rasterized
    // straight into its pixels; nullptr draws every call with the painter, in copy mode. It must
    // not be shared with any other QImage.
    virtual QImage* exclusiveOrTarget() { return nullptr; }
    // Every pixel a call changed lies inside `area` (device pixels, within the device).
    virtual void drawn(const QRect& area) { (void)area; }
    // The device whose resolution fonts are measured at.
    virtual const QPaintDevice* metricsDevice() const = 0;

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

    // Drops the scratch layer of exclusive-or drawing (a device that changes size calls it
    // before its image goes).
    void releaseScratch();

private:
    enum class Stroke { open, closed };
    bool exclusiveOr() const;
    QRect deviceRect() const;
    int margin() const;
    QPen pen(Color color, Stroke stroke) const;
    QBrush fillBrush() const;
    const QFont& qtFont() const;

    // Draws `draw` on the device in the current mode, then reports `bounds`.
    template <class Draw>
    void drawOnDevice(const QRect& bounds, bool directXor, Draw draw);
    // Draws a circle of a solid one- or two-pixel pen straight into the image; false leaves it
    // to the painter.
    bool rasterCircle(QPoint c, int r, Color color);
    // Draws a one-pixel solid line straight into the image; false leaves it to the painter.
    bool rasterLine(QPoint a, QPoint b, Color color);
    const CircleRaster& circleRaster(int radius, int penWidth);
    template <class Draw>
    void renderThroughScratch(QImage& target, const QRect& area, Draw draw);

    // The rasters of the last few circles worked out, the newest last: the markers of a view.
    std::vector<CircleRaster> circles_;
    QImage scratch_;
    QPainter scratchPainter_;
    mutable QFont font_;
    mutable FontChoice fontChoice_;
    mutable bool fontForXor_ = false;
    mutable bool fontValid_ = false;
};

}  // namespace tessmoor
