#pragma once
// Lines of a one-pixel solid pen that run along a row, a column or a 45-degree diagonal (the
// rays of the star symbols, the axes), rasterized by integer arithmetic straight into a 32-bit
// image, so that a picture draws them without a painter.
//
// Which pixels: those of Qt's aliased one-pixel line with a flat cap. Qt walks the line from its
// end with the smaller x (the smaller y for a column) and leaves out the pixel it walks to, so a
// line drawn leftwards or upwards covers its last pixel and not its first. A line of n pixels'
// length covers n pixels; every pixel once, so exclusive-or drawing twice restores the image.

#include <QPoint>

#include "common/ui/pixel_buffer.h"

namespace tessmoor {

// Whether the line from `a` to `b` is one this rasterizer draws: not a single point, and along a
// row, a column or a diagonal.
bool isStraightRasterLine(QPoint a, QPoint b);

// Draws such a line, cut to the buffer, with colour 0xRRGGBB.
void drawRasterLine(const PixelBuffer& image, QPoint a, QPoint b, PixelOp op, std::uint32_t colour);

}  // namespace tessmoor
