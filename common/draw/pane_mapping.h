#pragma once
// From a frame's world coordinates (lengths in the program's unit) to the pixels of a picture.
//
// With origin (cx, cy) in pixels and scale s in pixels per unit length:
//   portrait  (picture at least as tall as wide): X = cx + x s, Y = cy - y s  (x right, y up);
//   landscape: X = cx - y s, Y = cy - x s  (the figure turned a quarter turn counter-clockwise,
//              world x pointing up and world y to the left).
// Markers sit on whole pixels: the position is rounded, halves to the even neighbour, and held
// to the 16-bit range, so a body thrown far away lies at the edge of that range in its direction
// rather than wrapping round to the other side. Curves use the unrounded position.

#include <cstdint>

#include "common/core/canvas.h"
#include "common/core/pixels.h"

namespace tessmoor {

struct PaneMapping {
    PixelPoint Origin;
    double Scale = 0;  // pixels per unit length
    bool Portrait = true;

    CanvasPoint ToPoint(double x, double y) const;  // unrounded
    PixelPoint ToPixel(double x, double y) const;   // whole, 16-bit range
};

// A computed pixel value put into a 16-bit place: rounded half to even, clamped to
// -32768..32767; a value that is not a number gives 0.
std::int32_t PixelValue(double v);

}  // namespace tessmoor
