#include "common/ui/raster_line.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tessmoor {

namespace {

using Int = std::int64_t;

// Narrows the steps k of start + k * step to those in [0, size).
void keepInside(Int start, int step, int size, Int& first, Int& last) {
    if (step == 0) {
        if (start < 0 || start >= size) last = first - 1;
        return;
    }
    Int low = step > 0 ? -start : start - (size - 1);
    Int high = step > 0 ? size - 1 - start : start;
    first = std::max(first, low);
    last = std::min(last, high);
}

}  // namespace

bool isStraightRasterLine(QPoint a, QPoint b) {
    const int dx = b.x() - a.x(), dy = b.y() - a.y();
    if (dx == 0 && dy == 0) return false;
    return dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy);
}

void drawRasterLine(const PixelBuffer& image, QPoint a, QPoint b, PixelOp op, std::uint32_t colour) {
    if (b.x() < a.x() || (b.x() == a.x() && b.y() < a.y())) std::swap(a, b);
    const Int dx = Int{b.x()} - a.x(), dy = Int{b.y()} - a.y();
    const int stepX = dx > 0 ? 1 : 0;
    const int stepY = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
    Int first = 0, last = std::max(dx, std::abs(dy)) - 1;
    keepInside(a.x(), stepX, image.width, first, last);
    keepInside(a.y(), stepY, image.height, first, last);
    if (first > last) return;
    colour &= 0xFFFFFFu;
    const std::ptrdiff_t advance = stepY * image.stride + stepX;
    std::uint32_t* pixel = image.pixels + (a.y() + first * stepY) * image.stride + (a.x() + first * stepX);
    if (op == PixelOp::set) {
        for (Int k = first; k <= last; ++k, pixel += advance) *pixel = 0xFF000000u | colour;
    } else {
        for (Int k = first; k <= last; ++k, pixel += advance) *pixel ^= colour;
    }
}

}  // namespace tessmoor
