#pragma once
// Where the hodograph figure stands: the scales, origins and symbol sizes of the two screen
// pictures (the orbit on the left, velocity space on the right) and of the printed figure, whose
// orbit part takes the left half of the figure box and whose velocity part the right half.
// Pixel values are whole (rounded half to even when stored); scales are pixels per unit.

#include "common/core/pixels.h"
#include "twobody/fiskell/model/hodograph_run.h"

namespace fiskell {

struct HodographGeometry {
    float OrbitScale = 0;      // s1, Picture1, pixels per unit length
    float ArrowScale = 0;      // sv, velocity vectors, pixels per unit speed
    float TraceScale = 0;      // 1.01 sv, the hodograph trace
    tessmoor::PixelPoint OrbitOrigin;     // the central mass in Picture1
    tessmoor::PixelPoint VelocityOrigin;  // zero velocity in Picture2
    std::int32_t BodyRadius = 0;
    std::int32_t MarkRadius = 0;
    std::int32_t ArrowHeadLength = 0;
    std::int32_t ArrowHalfWidth = 0;
};

struct PageGeometry {
    float ArrowScale = 0;
    float OrbitScale = 0;  // sp
    tessmoor::PixelPoint OrbitOrigin;
    tessmoor::PixelPoint VelocityOrigin;
    std::int32_t BodyRadius = 0;
    std::int32_t MarkRadius = 0;
    std::int32_t ArrowHeadLength = 0;
    std::int32_t ArrowHalfWidth = 0;
    float HalfWidth = 0;   // the orbit part in units: |x| below it and |y| below HalfHeight
    float HalfHeight = 0;
};

// The figure box on the page, printer pixels.
struct FigureBox {
    std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

HodographGeometry FitHodographGeometry(const HodographRun& run, tessmoor::PixelSize orbitPicture,
                                       tessmoor::PixelSize velocityPicture);
PageGeometry FitPageGeometry(const HodographRun& run, const FigureBox& box);

}  // namespace fiskell
