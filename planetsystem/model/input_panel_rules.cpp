/*
 * Turns the numbers typed into the configuration panel into what the panel displays, with no
 * window and no state kept between calls. The orbit estimate runs in float, matching the labels,
 * and gives nothing when the orbit would not close or would pass the panel's reach. The list line,
 * duplicate test and angle folding each work on single values. The preview sizing derives one
 * pixel scale from the farthest planet, then sizes the star and every planet disc from it.
 */
#include "planetsystem/model/input_panel_rules.h"

#include <algorithm>
#include <cmath>

#include "common/core/model_basics.h"
#include "common/core/numbers.h"

namespace planetsystem {

std::optional<UnperturbedOrbit> ComputeUnperturbedOrbit(double r, double v, double alphaDegrees) {
    const float rf = static_cast<float>(r);
    const float vf = static_cast<float>(v);
    const float alphaDeg = static_cast<float>(alphaDegrees);
    // The negated test also refuses a NaN speed; 1.36^2 ≈ 1.85 keeps 2 - v^2 above zero below.
    if (!(vf < 1.36f)) return std::nullopt;
    const float alpha = static_cast<float>(alphaDeg / 180.0 * tessmoor::kPi);
    UnperturbedOrbit o;
    if (alphaDeg != 0 && std::fabs(alphaDeg) != 180 && vf != 0) {
        const float w = std::fabs(vf * vf - 1);
        const float c = std::cos(alpha);
        float e = std::sqrt(w * w + (1 - w * w) * c * c);
        // cos of the float π/2 is not exactly zero, so a circular start is forced to e = 0.
        // Example v = 1, α = 60: w = 0, e = 0.5, a = r, perigee r/2, apogee 1.5 r.
        if (std::fabs(alphaDeg) == 90 && vf == 1) e = 0;
        o.SemiMajorAxis = rf / (2 - vf * vf);
        o.Perigee = o.SemiMajorAxis * (1 - e);
        o.Apogee = o.SemiMajorAxis * (1 + e);
    } else {
        o.Perigee = 0;
        // With v = 0 the apogee is r and a = r/2: the planet falls from rest.
        o.Apogee = rf / (1 - vf * vf / 2);
        o.SemiMajorAxis = o.Apogee / 2;
    }
    // Written negated so a NaN axis is refused too.
    if (!(o.SemiMajorAxis < 64)) return std::nullopt;
    o.Period = std::sqrt(o.SemiMajorAxis * o.SemiMajorAxis * o.SemiMajorAxis);
    return o;
}

std::string PlanetListLine(double mass, double distance, double position, double speed, double direction,
                           bool decimalComma) {
    using tessmoor::formatNumber;
    return formatNumber(mass, "0.000", decimalComma) + std::string(6, ' ') +
           formatNumber(distance, "0.000", decimalComma) + std::string(7, ' ') +
           formatNumber(position, "000.0", decimalComma) + std::string(7, ' ') +
           formatNumber(speed, "0.000", decimalComma) + std::string(7, ' ') +
           formatNumber(direction, "000.0", decimalComma);
}

bool IsNearDuplicate(double listedDistance, double listedPosition, double distance, double position) {
    return std::fabs(listedDistance - distance) < 0.001 && std::fabs(listedPosition - position) < 1;
}

double NormaliseDegrees(double degrees) {
    // Non-finite and in-range values come back untouched, which is how ±180 itself is kept.
    if (!std::isfinite(degrees) || (degrees >= -180 && degrees <= 180)) return degrees;
    // Whole turns off at once: a long typed number would take forever one turn at a time.
    double d = std::fmod(degrees, 360.0);
    // fmod keeps the sign: 540 gives 180, kept; 190 gives -170; -190 gives 170; 720 gives 0.
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

PreviewSizes ComputePreviewSizes(int pictureHeight, double starRadius, double starRadiusInput,
                                 const std::vector<PreviewBody>& planets, DiscLimits limits) {
    PreviewSizes s;
    // The 0.2 floor keeps the scale finite when the list is empty or every distance is tiny.
    double farthest = 0.2;
    for (const PreviewBody& p : planets) farthest = std::max(farthest, p.Distance);
    s.Scale = 0.45 * pictureHeight / farthest;
    // std::clamp needs StarMin - 1 <= StarMax - 2. Example height 400, farthest 2 AU: scale 90,
    // star radius 0.03 gives sqrt(0.03) · 90 ≈ 15.6, so 16.
    const int starDisc = std::clamp<int>(tessmoor::roundToInt16(std::sqrt(starRadius) * s.Scale), limits.StarMin - 1,
                                         limits.StarMax - 2);
    s.StarDisc = static_cast<std::int16_t>(starDisc);
    s.RayOuter = tessmoor::roundToInt16(1.4 * starDisc + 1);
    s.RayInner = tessmoor::roundToInt16(0.5 * s.RayOuter);
    s.PlanetDisc.assign(planets.size() + 1, 0);
    for (std::size_t i = 0; i < planets.size(); ++i) {
        const PreviewBody& p = planets[i];
        // The ratio uses the entered star radius while the star disc uses starRadius. Example
        // ratio 0.35 with star disc 16: sqrt(0.35) · 16 ≈ 9.5; a mass of 0.006 gives only 1.2, so
        // the radius wins.
        int d = tessmoor::roundToInt16(std::sqrt(p.Radius / starRadiusInput) * starDisc);
        const double byMass = std::sqrt(p.Mass) * starDisc;
        if (byMass > d) d = tessmoor::roundToInt16(byMass);
        // The max keeps the upper bound at least 2 so the clamp stays valid; i + 1 because slot 0
        // is the star.
        s.PlanetDisc[i + 1] = static_cast<std::int16_t>(std::clamp(d, 2, std::max(2, limits.PlanetMax - 2)));
    }
    return s;
}

}  // namespace planetsystem
