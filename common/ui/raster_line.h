#pragma once
// Lines of a one-pixel solid pen at any slope, rasterized by integer arithmetic straight into a
// 32-bit image, so that a picture draws them without a painter (and without the painter's
// worker threads, which Qt hands the spans of a long line to).
//
// Which pixels: those of Qt's aliased one-pixel line with a flat cap, worked out the same way.
// The line is cut to the image widened by a pixel on every side; its ends are then taken in
// 1/64 pixel, and it is walked one pixel a step along its longer axis from the end with the
// smaller coordinate on that axis, in 16.16 fixed point on the other axis, leaving out the
// pixel it walks to. So a line drawn leftwards or upwards covers its last pixel and not its
// first; a line of n pixels' length along its longer axis covers n pixels, each once, so
// exclusive-or drawing twice restores the image. A line from a point to itself covers that
// point.

#include <QPoint>

#include "common/ui/pixel_buffer.h"

namespace tessmoor {

// Draws the line from `a` to `b`, cut to the buffer, with colour 0xRRGGBB.
void drawRasterLine(const PixelBuffer& image, QPoint a, QPoint b, PixelOp op, std::uint32_t colour);

}  // namespace tessmoor
