/*
 * Draws the canvas's shapes and text on a Qt device, choosing per call among three paths: writing
 * pixels straight into the device's image for one-pixel solid lines and one- or two-pixel solid
 * circles, painting with the painter (copy mode or the XOR raster operation), or painting into a
 * scratch layer whose covered pixels are then XORed into the image. Each paint method first keeps
 * coordinates bounded (cut, clamp or skip) and rounds them to pixels, then tries the raster path
 * and otherwise calls drawOnDevice. drawOnDevice clips the bounds to the device, asks beginDrawing
 * for a painter and reports the touched area through drawn. The scratch layer and its painter
 * persist between calls until the image size changes, the font is cached per font choice and XOR
 * mode, and the last eight circle rasters are kept.
 */
#include "common/ui/qt_canvas_painter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/core/numbers.h"
#include "common/draw/figure_elements.h"
#include "common/ui/fonts.h"
#include "common/ui/raster_line.h"

namespace tessmoor {

namespace {

// End points beyond this are cut to the device before rasterizing.
constexpr double kLineLimit = 32767.0;
// Circles and arcs with a larger radius are not drawn at all.
constexpr double kRadiusLimit = CircleRaster::kMaxRadius;
// Stand-in for an infinite coordinate while cutting a line.
constexpr double kFar = 1e18;

// Callers keep `v` well inside the int range.
int toPixel(double v) { return static_cast<int>(nearestInteger(v)); }

// Rounds each coordinate on its own with nearestInteger.
QPoint toPixel(CanvasPoint p) { return {toPixel(p.x), toPixel(p.y)}; }

// Written as a negation so that a NaN coordinate also counts as beyond the limit and goes on to
// cutToBox.
bool beyondLimit(CanvasPoint p) { return !(std::abs(p.x) <= kLineLimit && std::abs(p.y) <= kLineLimit); }

// Infinities become plus or minus 1e18; a NaN passes through unchanged for ClipSegmentToBox to
// see.
double finiteOrFar(double v) { return std::clamp(v, -kFar, kFar); }

// Cuts the segment a-b to `box`, an infinite end standing far away; false when nothing of it is
// inside or an end is not a number.
bool cutToBox(CanvasPoint& a, CanvasPoint& b, const PixelBox& box) {
    a = {finiteOrFar(a.x), finiteOrFar(a.y)};
    b = {finiteOrFar(b.x), finiteOrFar(b.y)};
    return ClipSegmentToBox(a, b, box);
}

// The pixels an arc of radius r about c can reach: its two ends and the quarter points of the
// circle that it passes.
QRect arcBounds(QPoint c, int r, double start, double span) {
    // Device y grows downward, so a point at angle a lies at y = c.y - r sin a, and angles run
    // counter-clockwise on screen.
    constexpr double quarter = std::numbers::pi / 2;
    double left = c.x(), right = c.x(), top = c.y(), bottom = c.y();
    bool first = true;
    const auto take = [&](double angle) {
        const double x = c.x() + r * std::cos(angle), y = c.y() - r * std::sin(angle);
        left = first ? x : std::min(left, x);
        right = first ? x : std::max(right, x);
        top = first ? y : std::min(top, y);
        bottom = first ? y : std::max(bottom, y);
        first = false;
    };
    take(start);
    take(start + span);
    // Starts at the first multiple of pi/2 at or after start; for start 0.5 and span 2 it takes
    // pi/2 (the top point) and stops before pi, which lies beyond 2.5.
    for (double a = std::ceil(start / quarter) * quarter; a < start + span; a += quarter) take(a);
    // Floor and ceil keep fractional extremes inside the integer rectangle.
    return QRect(QPoint(static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top))),
                 QPoint(static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(bottom))));
}

// The rectangle includes both corners, so equal points give a 1 by 1 rectangle.
QRect spanning(QPoint a, QPoint b) {
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

}  // namespace

bool QtCanvasPainter::exclusiveOr() const { return state().drawMode == DrawMode::exclusiveOr; }

QRect QtCanvasPainter::deviceRect() const { return QRect(0, 0, pixelWidth(), pixelHeight()); }

// Slack for the pen around a shape's pixels: a pen 5 wide gives 5 / 2 + 2 = 4.
int QtCanvasPainter::margin() const { return state().penWidth / 2 + 2; }

QPen QtCanvasPainter::pen(Color color, Stroke stroke) const {
    const int width = state().penWidth;
    QPen p(toQColor(color));
    p.setWidth(width);
    // A one-pixel line leaves out its last pixel, so consecutive segments never overlap.
    p.setCapStyle(width == 1 ? Qt::FlatCap : Qt::RoundCap);
    // Mitred joins keep the corners of a box square; open strokes get round joins.
    p.setJoinStyle(stroke == Stroke::closed ? Qt::MiterJoin : Qt::RoundJoin);
    // Dash lengths in pen widths: long dashes, and dots as long as their gaps.
    switch (state().penStyle) {
    case PenStyle::solid: break;
    case PenStyle::dashed: p.setDashPattern({18, 6}); break;
    case PenStyle::dotted: p.setDashPattern({3, 3}); break;
    }
    return p;
}

QBrush QtCanvasPainter::fillBrush() const {
    return state().fillStyle == FillStyle::solid ? QBrush(toQColor(state().fillColor)) : QBrush(Qt::NoBrush);
}

const QFont& QtCanvasPainter::qtFont() const {
    // Exclusive-or text is drawn without smoothing: a partly covered pixel has no exact inverse.
    const bool plain = exclusiveOr();
    // Rebuilt only when the font choice or the XOR mode differs from the cached one.
    if (!fontValid_ || fontChoice_ != state().font || fontForXor_ != plain) {
        font_ = programFont(state().font);
        if (plain) font_.setStyleStrategy(QFont::NoAntialias);
        fontChoice_ = state().font;
        fontForXor_ = plain;
        fontValid_ = true;
    }
    return font_;
}

void QtCanvasPainter::releaseScratch() {
    if (scratchPainter_.isActive()) scratchPainter_.end();
    scratch_ = QImage();
}

template <class Draw>
void QtCanvasPainter::drawOnDevice(const QRect& bounds, bool directXor, Draw draw) {
    // Nothing beyond the device is reported, and an empty clip skips drawing and the drawn call.
    const QRect area = bounds & deviceRect();
    if (area.isEmpty()) return;
    QPainter* painter = beginDrawing();
    if (!painter) return;
    // Without a target image even XOR mode draws in copy mode with SourceOver.
    QImage* target = exclusiveOr() ? exclusiveOrTarget() : nullptr;
    if (target && !directXor) {
        renderThroughScratch(*target, area, draw);
    } else {
        // Direct XOR is only for draws that cover each pixel once; otherwise the scratch layer is
        // used.
        painter->setCompositionMode(target ? QPainter::RasterOp_SourceXorDestination
                                           : QPainter::CompositionMode_SourceOver);
        draw(*painter);
    }
    drawn(area);
}

template <class Draw>
void QtCanvasPainter::renderThroughScratch(QImage& target, const QRect& area, Draw draw) {
    // The scratch image follows the target's size and resolution, so text and pens come out at the
    // same scale; the active painter is ended before the image is replaced.
    if (scratch_.size() != target.size()) {
        releaseScratch();
        scratch_ = QImage(target.size(), QImage::Format_ARGB32_Premultiplied);
        scratch_.setDotsPerMeterX(target.dotsPerMeterX());
        scratch_.setDotsPerMeterY(target.dotsPerMeterY());
    }
    // If the scratch painter cannot begin, nothing is drawn, but drawOnDevice still reports the
    // area.
    if (!scratchPainter_.isActive() && !scratchPainter_.begin(&scratch_)) return;
    // Only `area` is cleared and read back, so whatever lies outside it does not matter.
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(scratch_.scanLine(y)) + area.left(), area.width(), QRgb{0});
    draw(scratchPainter_);
    // Every colour is drawn opaque, so a covered pixel of the layer holds the colour itself.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* layer = reinterpret_cast<const QRgb*>(scratch_.constScanLine(y)) + area.left();
        auto* pixels = reinterpret_cast<QRgb*>(target.scanLine(y)) + area.left();
        for (int x = 0; x < area.width(); ++x) {
            // Alpha is masked off so the target's alpha stays as it was; layer 0xFF112233 over
            // pixel 0xFF445566 gives 0xFF557755.
            if (qAlpha(layer[x]) != 0) pixels[x] ^= layer[x] & 0x00FFFFFFu;
        }
    }
}

void QtCanvasPainter::paintClear() {
    QPainter* painter = beginDrawing();
    if (!painter) return;
    // Source composition replaces pixels whatever the draw mode, so a clear always leaves the back
    // colour.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->fillRect(deviceRect(), toQColor(state().backColor));
    drawn(deviceRect());
}

void QtCanvasPainter::paintLine(CanvasPoint from, CanvasPoint to, Color color) {
    const int m = margin();
    // Only ends beyond the limit trigger cutting; the box is widened by the margin so a pen
    // reaching in from just outside still shows.
    if (beyondLimit(from) || beyondLimit(to)) {
        const double e = m;  // the device widened by the pen
        if (!cutToBox(from, to, {-e, -e, pixelWidth() + e, pixelHeight() + e})) return;
    }
    const QPoint a = toPixel(from), b = toPixel(to);
    // The raster path handles one-pixel solid lines on an image; anything else goes to the
    // painter.
    if (rasterLine(a, b, color)) return;
    // A single stroked line covers each pixel once, so it may XOR straight onto the image.
    drawOnDevice(spanning(a, b).adjusted(-m, -m, m, m), true, [&](QPainter& p) {
        p.setPen(pen(color, Stroke::open));
        p.drawLine(a, b);
    });
}

void QtCanvasPainter::paintPolyline(std::span<const CanvasPoint> points, Color color) {
    // Any far point sends every segment through paintLine, with its own cutting and raster path.
    if (std::any_of(points.begin(), points.end(), beyondLimit)) {
        // Rare: some point far away. Each segment is cut on its own.
        for (std::size_t i = 1; i < points.size(); ++i) paintLine(points[i - 1], points[i], color);
        return;
    }
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const CanvasPoint& p : points) polygon.append(toPixel(p));
    const int m = margin();
    // Segments meeting at a vertex share pixels, so XOR drawing goes through the scratch layer to
    // change them once.
    drawOnDevice(polygon.boundingRect().adjusted(-m, -m, m, m), false, [&](QPainter& p) {
        p.setPen(pen(color, Stroke::open));
        p.drawPolyline(polygon);
    });
}

void QtCanvasPainter::paintBox(CanvasPoint corner1, CanvasPoint corner2, BoxFill fill, Color color) {
    // Clamping a corner to just outside the device keeps the visible part of the box as it is.
    const int m = margin();
    // With width 100 and margin 2, x = 5000 becomes 102, still off the device, so the visible
    // edges do not move.
    const auto clampX = [&](double v) {
        return toPixel(std::clamp(v, double(-m), double(pixelWidth() + m)));
    };
    const auto clampY = [&](double v) {
        return toPixel(std::clamp(v, double(-m), double(pixelHeight() + m)));
    };
    const QRect box =
        spanning({clampX(corner1.x), clampY(corner1.y)}, {clampX(corner2.x), clampY(corner2.y)});
    if (fill == BoxFill::filled) {
        // A fill covers each pixel once, so XOR is drawn directly; no margin is needed since there
        // is no pen.
        drawOnDevice(box, true, [&](QPainter& p) { p.fillRect(box, toQColor(color)); });
        return;
    }
    drawOnDevice(box.adjusted(-m, -m, m, m), false, [&](QPainter& p) {
        p.setPen(pen(color, Stroke::closed));
        p.setBrush(fillBrush());
        // A stroked rectangle of width w covers w + 1 pixels: both corners.
        p.drawRect(QRect(box.left(), box.top(), box.width() - 1, box.height() - 1));
    });
}

const CircleRaster& QtCanvasPainter::circleRaster(int radius, int penWidth) {
    // Lookup runs newest first; when all eight are kept the oldest, at the front, is dropped. The
    // returned reference holds only until the next call, as the vector may move its elements.
    constexpr std::size_t kKept = 8;
    const auto same = [&](const CircleRaster& c) { return c.radius() == radius && c.penWidth() == penWidth; };
    const auto found = std::find_if(circles_.rbegin(), circles_.rend(), same);
    if (found != circles_.rend()) return *found;
    if (circles_.size() == kKept) circles_.erase(circles_.begin());
    return circles_.emplace_back(radius, penWidth);
}

bool QtCanvasPainter::rasterCircle(QPoint c, int r, Color color) {
    const int width = state().penWidth;
    // Other pen widths or dashed styles return false and fall to the painter.
    if ((width != 1 && width != 2) || state().penStyle != PenStyle::solid) return false;
    QImage* image = exclusiveOrTarget();
    if (!image) return false;
    const CircleRaster& circle = circleRaster(r, width);
    // first and last are the raster's pixel offsets from the centre on both axes.
    const QRect area = QRect(QPoint(c.x() + circle.first(), c.y() + circle.first()),
                             QPoint(c.x() + circle.last(), c.y() + circle.last())) &
                       deviceRect();
    // Returning true here marks the call as handled: nothing visible, or a device that cannot
    // draw, should not fall to the painter.
    if (area.isEmpty()) return true;
    if (!beginDrawing()) return true;
    // The buffer is read as 32-bit pixels and must hold the whole area; otherwise the painter
    // draws instead.
    if (image->depth() != 32 || !image->rect().contains(area)) return false;
    // Row stride in 32-bit pixels, taken from the byte stride.
    const PixelBuffer pixels{reinterpret_cast<std::uint32_t*>(image->bits()), image->bytesPerLine() / 4,
                             image->width(), image->height()};
    std::optional<std::uint32_t> fill;
    // Without a solid fill style the circle gets only its outline.
    if (state().fillStyle == FillStyle::solid) fill = toRgb32(state().fillColor);
    drawRasterCircle(pixels, c.x(), c.y(), circle, exclusiveOr() ? PixelOp::exclusiveOr : PixelOp::set,
                     toRgb32(color), fill);
    drawn(area);
    return true;
}

bool QtCanvasPainter::rasterLine(QPoint a, QPoint b, Color color) {
    if (state().penWidth != 1 || state().penStyle != PenStyle::solid) return false;
    QImage* image = exclusiveOrTarget();
    if (!image) return false;
    const QRect area = spanning(a, b) & deviceRect();
    if (area.isEmpty()) return true;
    if (!beginDrawing()) return true;
    if (image->depth() != 32 || !image->rect().contains(area)) return false;
    const PixelBuffer pixels{reinterpret_cast<std::uint32_t*>(image->bits()), image->bytesPerLine() / 4,
                             image->width(), image->height()};
    drawRasterLine(pixels, a, b, exclusiveOr() ? PixelOp::exclusiveOr : PixelOp::set, toRgb32(color));
    drawn(area);
    return true;
}

void QtCanvasPainter::paintCircle(CanvasPoint centre, double radius, Color color) {
    const int m = margin();
    // Written as a negation so a NaN radius is skipped too.
    if (!(radius <= kRadiusLimit)) return;
    // Skips a circle wholly outside the device widened by the margin; negated so NaN centres are
    // skipped.
    if (!(centre.x + radius + m >= 0 && centre.x - radius - m <= pixelWidth() && centre.y + radius + m >= 0 &&
          centre.y - radius - m <= pixelHeight()))
        return;
    const QPoint c = toPixel(centre);
    const int r = toPixel(radius);
    if (rasterCircle(c, r, color)) return;
    const QRect bounds = QRect(c.x() - r, c.y() - r, 2 * r + 1, 2 * r + 1).adjusted(-m, -m, m, m);
    drawOnDevice(bounds, false, [&](QPainter& p) {
        p.setPen(pen(color, Stroke::closed));
        p.setBrush(fillBrush());
        // A radius that rounds to zero is drawn as a point with the pen.
        if (r == 0) {
            p.drawPoint(c);
        } else {
            p.drawEllipse(c, r, r);
        }
    });
}

void QtCanvasPainter::paintArc(CanvasPoint centre, double radius, double startAngle, double endAngle,
                               Color color) {
    const int m = margin();
    if (!(radius <= kRadiusLimit)) return;
    if (centre.x + radius + m < 0 || centre.x - radius - m > pixelWidth() || centre.y + radius + m < 0 ||
        centre.y - radius - m > pixelHeight())
        return;
    constexpr double fullTurn = 2 * std::numbers::pi;
    // The span is brought into (0, 2pi]: equal start and end angles give a full turn.
    double span = std::fmod(endAngle - startAngle, fullTurn);
    if (span <= 0) span += fullTurn;
    const double start = std::fmod(startAngle, fullTurn);
    // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock.
    const int start16 = static_cast<int>(std::lround(start * 180 / std::numbers::pi * 16));
    const int span16 = static_cast<int>(std::lround(span * 180 / std::numbers::pi * 16));
    const QPoint c = toPixel(centre);
    const int r = toPixel(radius);
    const QRect bounds = arcBounds(c, r, start, span).adjusted(-m, -m, m, m);
    drawOnDevice(bounds, false, [&](QPainter& p) {
        p.setPen(pen(color, Stroke::open));
        p.setBrush(Qt::NoBrush);
        // Qt's arc rectangle is 2r wide, centred on c.
        p.drawArc(QRect(c.x() - r, c.y() - r, 2 * r, 2 * r), start16, span16);
    });
}

void QtCanvasPainter::paintPoint(CanvasPoint at, Color color) {
    const int w = state().penWidth;
    // Skips a dot more than w + 1 pixels outside the device.
    if (!(at.x > -w - 1 && at.x < pixelWidth() + w + 1 && at.y > -w - 1 && at.y < pixelHeight() + w + 1))
        return;
    const QPoint c = toPixel(at);
    if (w <= 2) {
        // Pens 1 and 2 give a square ending at c: w = 2 covers c and the pixels up and left of it.
        const QRect dot(c.x() - w + 1, c.y() - w + 1, w, w);
        drawOnDevice(dot, true, [&](QPainter& p) { p.fillRect(dot, toQColor(color)); });
        return;
    }
    // Wider pens give a filled disc of diameter w around c, with one pixel of slack around it for
    // the bounds.
    const QRect dot(c.x() - w / 2, c.y() - w / 2, w, w);
    drawOnDevice(dot.adjusted(-1, -1, 1, 1), false, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(toQColor(color));
        p.drawEllipse(dot);
    });
}

void QtCanvasPainter::paintText(CanvasPoint topLeft, std::string_view text) {
    // Empty text or a far position draws nothing.
    if (text.empty() || !(std::abs(topLeft.x) <= kLineLimit && std::abs(topLeft.y) <= kLineLimit)) return;
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetricsF metrics(qtFont(), metricsDevice());
    // Text is drawn from its baseline, one ascent below the top left.
    const QPointF baseline(toPixel(topLeft.x), toPixel(topLeft.y) + metrics.ascent());
    const QRectF advance(toPixel(topLeft.x), toPixel(topLeft.y), metrics.horizontalAdvance(s),
                         metrics.height());
    const QRectF ink = metrics.boundingRect(s).translated(baseline);
    // Glyph ink can extend past the advance box (overhangs, descenders), so both are joined and
    // widened by 2.
    drawOnDevice(advance.united(ink).toAlignedRect().adjusted(-2, -2, 2, 2), false, [&](QPainter& p) {
        p.setFont(qtFont());
        p.setPen(toQColor(state().foreColor));
        p.drawText(baseline, s);
    });
}

double QtCanvasPainter::textPixelWidth(std::string_view text) const {
    const QFontMetricsF metrics(qtFont(), metricsDevice());
    return metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

double QtCanvasPainter::textPixelHeight(std::string_view) const {
    // The line height of the font, whatever the text.
    return QFontMetricsF(qtFont(), metricsDevice()).height();
}

}  // namespace tessmoor
