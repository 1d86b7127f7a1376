#pragma once
// The arithmetic of morvane's initial-configuration panel that needs no window: the orbit a
// planet being entered would follow about the star alone, the lines of the planet list, the
// test for a planet entered twice, and the sizes of the preview.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "planetsystem/model/planetary_sim.h"

namespace planetsystem {

// The unperturbed two-body orbit of a planet started at distance r (AU) with speed v (units
// of the circular speed) at alpha degrees from the radius; single precision, as the labels
// show it. The planet's mass does not enter.
struct UnperturbedOrbit {
    float SemiMajorAxis = 0;  // AU
    float Apogee = 0;         // AU
    float Perigee = 0;        // AU
    float Period = 0;         // years: sqrt(a^3), 1 for a circle of 1 AU
};

// None when the orbit is not closed within the panel's reach: v of 1.36 or more, or a
// semi-major axis of 64 AU or more (the labels are then emptied). With e = sqrt(w^2 + (1 - w^2)
// cos^2 alpha), w = |v^2 - 1| and a = r / (2 - v^2): perigee a (1 - e), apogee a (1 + e); a
// radial start or no speed falls straight in: perigee 0, apogee r / (1 - v^2 / 2), a = apogee / 2.
std::optional<UnperturbedOrbit> ComputeUnperturbedOrbit(double r, double v, double alphaDegrees);

// One line of the planet list: mass "0.000", six blanks, distance "0.000", seven blanks,
// position "000.0", seven blanks, speed "0.000", seven blanks, direction "000.0".
std::string PlanetListLine(double mass, double distance, double position, double speed, double direction,
                           bool decimalComma);

// A planet entered at (distance, position) duplicates one listed at (r0, theta) when both lie
// within 0.001 AU and 1 degree, positions compared without wrapping at 180.
bool IsNearDuplicate(double listedDistance, double listedPosition, double distance, double position);

// Angle in degrees brought into -180 to 180 (180 stays 180, -180 stays -180), whatever its size.
double NormaliseDegrees(double degrees);

// The preview's scale and disc sizes, in pixels.
struct PreviewSizes {
    double Scale = 0;      // pixels per AU
    std::int16_t StarDisc = 0;
    std::int16_t RayOuter = 0;  // diagonal rays from RayInner to RayOuter along both diagonals
    std::int16_t RayInner = 0;
    std::vector<std::int16_t> PlanetDisc;  // index 0 unused (the star)
};

struct PreviewBody {
    double Distance = 0;  // entered starting distance, AU
    double Mass = 0;      // star masses
    double Radius = 0;    // AU
};

// ScalePreview: the preview fits the farthest starting distance (at least 0.2 AU) into 0.45 of
// the picture's height; the star disc sqrt(R0) x scale within [StarMin - 1, StarMax - 2]; a
// planet's disc sqrt(R_i / Rstar) x star disc, or sqrt(m_i) x star disc when larger, within
// [2, PlanetMax - 2].
PreviewSizes ComputePreviewSizes(int pictureHeight, double starRadius, double starRadiusInput,
                                 const std::vector<PreviewBody>& planets, DiscLimits limits);

}  // namespace planetsystem
