#pragma once
// Circles of a one- or two-pixel solid pen, rasterized by integer arithmetic straight into a
// 32-bit image, so that a picture draws its markers without a painter or a scratch layer. Copy
// and exclusive-or drawing walk the same spans, and every pixel of the outline and the inside
// lies in exactly one span, so exclusive-or changes it once and a second call restores it.
//
// Which pixels (dx, dy relative to the centre pixel):
// - a one-pixel outline is the midpoint circle of radius r: in each column where the circle
//   runs flatter than 45 degrees the pixel whose row is nearest to it, and likewise in each
//   row where it runs steeper; a pixel on a diagonal is left out where its neighbours already
//   meet corner to corner. It spans 2r + 1 pixels;
// - a two-pixel outline runs about the corner at the upper left of the centre pixel, as a
//   two-pixel point ends at its pixel: the pixels with 4(r - 1)^2 < (2dx + 1)^2 + (2dy + 1)^2
//   < 4r(r + 2) (below 4 when r = 0). It spans 2r + 2 pixels;
// - the inside is every pixel between the two sides of the outline in its row.
// The one-pixel outline is that of Qt's aliased drawEllipse (checked up to radius 250); the
// two-pixel one is too for the radii of markers, while larger ones differ in a pixel here and
// there. So a circle looks the same whether the picture or Qt's painter draws it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/ui/pixel_buffer.h"

namespace tessmoor {

// Columns of one row, relative to the centre: outline and inside together cover
// [discLeft, discRight]; the inside is [holeLeft, holeRight], empty when holeLeft > holeRight.
struct CircleRow {
    int discLeft = 0;
    int discRight = 0;
    int holeLeft = 1;
    int holeRight = 0;
};

// The rows of one circle. A small circle (the markers) keeps them all, worked out once, so
// that a device drawing the same marker again and again keeps its raster; a larger one works
// out each row it is asked for, so a huge circle costs only the rows a picture shows.
class CircleRaster {
public:
    static constexpr int kMaxRadius = 1'000'000;

    // radius 0 to kMaxRadius (clamped); penWidth 2, or 1 for any other value.
    CircleRaster(int radius, int penWidth);

    int radius() const { return static_cast<int>(radius_); }
    int penWidth() const { return penWidth_; }
    // The extent of the circle relative to its centre; rows and columns alike.
    int first() const { return first_; }
    int last() const { return last_; }

    // A row from first() to last().
    CircleRow row(int dy) const {
        return rows_.empty() ? workOutRow(dy) : rows_[static_cast<std::size_t>(dy - first_)];
    }

private:
    static constexpr int kKeptRadius = 64;

    CircleRow workOutRow(int dy) const;
    CircleRow midpointRow(int dy) const;
    CircleRow cornerRow(int dy) const;

    std::int64_t radius_;
    int penWidth_;
    int first_;
    int last_;
    std::vector<CircleRow> rows_;
};

// Draws the circle about pixel (cx, cy), cut to the buffer: the outline in `outline`, the inside
// in `fill` when given. Colours are 0xRRGGBB; `set` makes the pixel opaque.
void drawRasterCircle(const PixelBuffer& image, int cx, int cy, const CircleRaster& circle, PixelOp op,
                      std::uint32_t outline, std::optional<std::uint32_t> fill);

}  // namespace tessmoor
