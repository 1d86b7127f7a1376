#include "ballistics/model/magnifier_scale.h"

#include "ballistics/model/launch_run.h"
#include "ballistics/model/osculating_elements.h"

#include <algorithm>
#include <cmath>

namespace ballistics {

namespace {

// The eccentricity from which a launch counts as nearly radial.
constexpr double kNearlyRadial = 0.98;
// Below this distance from the centre the followed conic has entered the planet.
constexpr double kBelowSurface = 0.975;
constexpr int kMostSteps = 1000;

double Side(double extent) {
    if (extent == 0 || !std::isfinite(extent)) return 0.1;
    return std::max(extent, kLeastMagnifiedSide);
}

}  // namespace

void MagnifierBox::add(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    xmin = std::min(xmin, x);
    xmax = std::max(xmax, x);
    ymin = std::min(ymin, y);
    ymax = std::max(ymax, y);
}

MagnifierBox ComputeMagnifierBox(const BallisticModel& model) {
    const BallisticShared& s = model.shared;
    if (s.LaunchCount() == 0) return MagnifierBox{model.run.Body.X, model.run.Body.X, model.run.Body.Y, model.run.Body.Y};
    const LaunchRecord& l = s.Launch(std::clamp(s.CurrentLaunch, 1, s.LaunchCount()));
    const bool upright = tessmoor::IsSet(model.run.PortraitLayout);
    // Between launches the body still lies where the last one ended: the next one starts afresh.
    const BodyState b = s.StepCount > 0 ? model.run.Body : InitialBodyState(l, upright);
    const double x = b.X, y = b.Y, vx = b.Vx, vy = b.Vy;
    MagnifierBox box{x, x, y, y};
    if (l.Eccentricity >= kNearlyRadial) {
        const double phi = l.PlaceRadians;
        const double sx = upright ? std::sin(phi) : -std::cos(phi);
        const double sy = upright ? std::cos(phi) : std::sin(phi);
        box.add(sx, sy);
        // Still climbing: the top of the fall line.
        if (x * vx + y * vy > 0) box.add(2 * l.SemiMajorAxis * sx, 2 * l.SemiMajorAxis * sy);
        return box;
    }
    const double sense = SenseOfFlight(l.DirectionDegrees);
    const OsculatingElements o = OsculatingElementsOf(x, y, vx, vy, sense);
    const float step = static_cast<float>(sense * 0.00628318530717958);
    float phi = 0;
    const double sinTheta = std::sin(o.theta), cosTheta = std::cos(o.theta);
    for (int k = 0; k < kMostSteps; ++k) {
        const auto c = static_cast<float>(std::cos(phi + o.nu));
        const double denominator = c * o.e + 1;
        if (!(denominator >= 1e-6)) break;  // the conic runs off to infinity
        const double R = o.p / denominator;
        const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
        box.add(R * sinPhi * cosTheta + R * cosPhi * sinTheta, -R * sinPhi * sinTheta + R * cosPhi * cosTheta);
        if (!(R >= kBelowSurface)) break;  // the conic has entered the planet
        phi += step;
    }
    return box;
}

MagnifierScale ComputeMagnifierScale(const BallisticModel& model, int width, int height) {
    MagnifierScale z;
    z.Width = std::max(1, width);
    z.Height = std::max(1, height);
    const MagnifierBox box = ComputeMagnifierBox(model);
    const double E = Side(std::abs(box.xmax - box.xmin));
    const double F = Side(std::abs(box.ymax - box.ymin));
    const double pw = z.Width, ph = z.Height;
    z.Scale = pw / ph > E / F ? kMagnifierFill * ph / F : kMagnifierFill * pw / E;
    z.OriginX = 0.5 * pw - (box.xmax + box.xmin) / 2 * z.Scale;
    z.OriginY = 0.5 * ph + (box.ymax + box.ymin) / 2 * z.Scale;
    return z;
}

}  // namespace ballistics
