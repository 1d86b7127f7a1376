#pragma once
// The Kepler conic through the satellite's current state about the planet, in world units, as
// the figure draws it at a pause. With phi the satellite's angle from +y towards +x, the point of
// parameter t lies at the angle phi + t (t = 0 the satellite itself) and the distance
// rho(t) = p / (1 + e cos(t + nu)); the pericentre is at t = -nu, the apocentre at t = pi - nu.

#include "common/core/kepler_step.h"
#include "common/core/model_basics.h"

#include <optional>

namespace vaunder {

struct CurrentConic {
    double Angle = 0;  // phi
    double SemiMajor = 0, Eccentricity = 0, SemiLatus = 0, Anomaly = 0;
    double Apocentre = 0, Pericentre = 0;  // distances g, d

    tessmoor::Vec2 pointAt(double t) const;
    tessmoor::Vec2 emptyFocus() const;  // g - d from the planet on the apocentre's side
};

// No conic when its semi-major axis a = r/(2 - v^2 r) lies outside 0.01 .. maxSemiMajor (which
// takes in every open one).
std::optional<CurrentConic> ConicThrough(const tessmoor::KeplerBody& body, double maxSemiMajor);

// One period T' = 2 pi a^1.5 of the osculating orbit of `body`, integrated on the pure Kepler
// force: `calls` calls of `substeps` steps of T'/calls/substeps each, from a copy of the body
// whose kept factor is the Kepler one at its position (not the deformed planet's).
struct OsculatingPeriod {
    tessmoor::KeplerBody start;
    tessmoor::KeplerStepConstants step;
    int calls = 1000;
    int substeps = 1;
};

// None when a lies outside 0.01 .. 1.5 maxDistance; 3000 calls when a passes maxDistance.
std::optional<OsculatingPeriod> OsculatingPeriodOf(const tessmoor::KeplerBody& body, double maxDistance,
                                                   int substeps);

}  // namespace vaunder
