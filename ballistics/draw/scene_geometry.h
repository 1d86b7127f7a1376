#pragma once
// The pixels of the launch scene: the scale and origin that fit the scene box into 90 per cent
// of the picture's limiting side, the clock dial in the top right corner, the arrow and marker
// sizes; and the same for the printed figure while a print is active. A model point (x, y) of
// the picture's frame lies at pixel (OriginX + Scale x, OriginY - Scale y).

#include "ballistics/model/scene_extent.h"
#include "common/core/numbers.h"

#include <cstdint>
#include <limits>

namespace ballistics {

// Pixels are whole numbers held in 32 bits: a pixel of an extreme zoom is clamped to this range
// (tessmoor::nearestInteger(x, kPixelLow, kPixelHigh)).
inline constexpr int kPixelLow = std::numeric_limits<int>::min();
inline constexpr int kPixelHigh = std::numeric_limits<int>::max();

struct SceneGeometry {
    int Width = 1, Height = 1;  // the picture, pixels
    float Diagonal = 1;
    int DialRadius = 1;
    int DialCentreX = 0, DialCentreY = 0;
    float OrbitScale = 1;  // pixels per planet radius; also the planet's radius in pixels
    float OriginX = 0, OriginY = 0;
    float ArrowScale = 1;  // pixels per unit of speed
    int ArrowHeadLength = 0, ArrowHalfWidth = 0;
    // Time marks, start and end markers; also the head's ring and the magnifier's marks.
    int MarkRadius = 4;
    // The magnifier's picture: no clock dial, and past kMagnifierPlanetLimit pixels a planet
    // radius no planet, atmosphere ring or axes.
    bool Magnifier = false;
};

// The figure box on the page, printer pixels.
struct FigureBox {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

struct PageGeometry {
    int ClipRight = 0, ClipLeft = 0, ClipBottom = 0, ClipTop = 0;
    float OrbitScale = 1;
    float OriginX = 0, OriginY = 0;
    float ArrowScale = 1;
    int ArrowHeadLength = 0, ArrowHalfWidth = 0;
    int MarkRadius = 0;  // no 4..7 clamp on the page
    // Strictly inside the clip rectangle.
    bool inside(double x, double y) const { return ClipLeft < x && x < ClipRight && ClipTop < y && y < ClipBottom; }
};

SceneGeometry FitSceneGeometry(int width, int height, const SceneExtent& extent);
PageGeometry FitPageGeometry(const FigureBox& figure, const SceneExtent& extent);

// The dial's radius and centre of a picture alone (they follow its size, not the scene).
void PlaceDial(SceneGeometry& g);

}  // namespace ballistics
