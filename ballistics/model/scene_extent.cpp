#include "ballistics/model/scene_extent.h"

#include "ballistics/model/launch_list.h"
#include "ballistics/model/osculating_elements.h"
#include "ballistics/model/theory_curves.h"

#include <algorithm>
#include <cmath>

namespace ballistics {

namespace {

// The scene box, gathered point by point in the upright frame.
struct Box {
    float right, top, left, bottom;
    void widen(double x, double y) {
        if (x > right) right = static_cast<float>(x);
        if (y > top) top = static_cast<float>(y);
        if (x < left) left = static_cast<float>(x);
        if (y < bottom) bottom = static_cast<float>(y);
    }
};

constexpr double kShortestScenePeriod = 0.001;

constexpr Box kAroundCentre{0.1f, 0.1f, -0.1f, -0.1f};

Box atPoint(double x, double y) {
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    return {fx, fy, fx, fy};
}

// The launch's drag-free conic, r = p / (1 + e cos theta) with theta from the perigee, swept in
// the direction of flight from the launch point (theta = omega) for 1000 chords of a turn, and
// turned by psi = place - omega into the upright frame; it stops after the first point below
// r = 0.93, inside the planet.
void sweepConic(Box& box, const LaunchRecord& l) {
    const double e = l.Eccentricity;
    const double p = (1 + e) * l.PerigeeRadius;
    const double psi = l.PlaceRadians - l.ApsisAngle;
    const double delta = SenseOfFlight(l.DirectionDegrees) * 2 * kPi / 1000;
    const double c = std::cos(psi), s = std::sin(psi);
    double theta = l.ApsisAngle;
    for (int k = 0; k < 1000; ++k, theta += delta) {
        const double r = p / (1 + e * std::cos(theta));
        const double X = r * std::sin(theta), Y = r * std::cos(theta);
        box.widen(X * c + Y * s, -X * s + Y * c);
        if (r < 0.93) break;
    }
}

}  // namespace

bool ChoosePortrait(float spanX, float spanY, double width, double height) {
    return spanX > spanY ? width > height : width < height;
}

SceneExtent ComputeSceneExtent(const BallisticModel& model, double pictureWidth, double pictureHeight,
                               double figureWidth, double figureHeight) {
    const BallisticShared& shared = model.shared;
    SceneExtent out;
    out.EnvelopeCase = tessmoor::IsSet(shared.AutoscaleFlag) && IsEnvelopeFamily(shared);
    Box box = kAroundCentre;
    double speedScale = 0;
    if (out.EnvelopeCase) {
        const LaunchRecord& first = shared.Launch(1);
        out.LongestPeriod = out.ShortestPeriod = first.Period;
        speedScale = first.Speed;
        BallisticModel upright = model;
        upright.run.PortraitLayout = kTrue;
        for (const tessmoor::Vec2& point : EnvelopeOfFamily(upright).envelope) box.widen(point.x, point.y);
    } else {
        const int only = ScaleOrbitLaunch(shared);
        const int from = only == 0 ? 1 : only;
        const int to = only == 0 ? shared.LaunchCount() : only;
        if (!tessmoor::IsSet(shared.KeepPlanetCentre)) {
            const LaunchRecord& l = shared.Launch(from);
            const double r0 = 1 + l.Height;
            box = atPoint(r0 * std::sin(l.PlaceRadians), r0 * std::cos(l.PlaceRadians));
        }
        for (int i = from; i <= to; ++i) {
            const LaunchRecord& l = shared.Launch(i);
            if (l.SemiMajorAxis >= kEscapeMarkAxis) continue;
            if (l.Period > out.LongestPeriod) out.LongestPeriod = l.Period;
            if (l.Period < out.ShortestPeriod) out.ShortestPeriod = l.Period;
            const double phi = l.PlaceRadians;
            if (std::abs(l.DirectionDegrees) < 1) {
                box.widen(2 * l.SemiMajorAxis * std::sin(phi), 2 * l.SemiMajorAxis * std::cos(phi));
            } else if (std::abs(l.DirectionDegrees) > 179 || std::abs(l.Speed) < 0.001) {
                const double r0 = 1 + l.Height;
                box.widen(r0 * std::sin(phi), r0 * std::cos(phi));
            } else {
                sweepConic(box, l);
                if (l.Speed > speedScale) speedScale = l.Speed;
            }
        }
    }
    out.SpeedScale = speedScale == 0 ? 1 : speedScale;
    out.Right = box.right;
    out.Top = box.top;
    out.Left = box.left;
    out.Bottom = box.bottom;
    out.SpanX = box.right - box.left;
    out.SpanY = box.top - box.bottom;
    if (out.SpanX == 0) out.SpanX = 0.1f;
    if (out.SpanY == 0) out.SpanY = 0.1f;

    const double dx = out.SpanX, dy = out.SpanY;
    out.EscapeRadius = static_cast<float>(1.5 * std::sqrt(dx * dx + dy * dy));
    // A small scene's shortest period sets the steps a clock unit (N = 1000 / period): held at
    // a thousandth, so that a scene far smaller than a pixel still flies in a million steps a
    // unit instead of a count past 32 bits.
    if (out.EscapeRadius < 1.5f) out.ShortestPeriod = std::max(out.EscapeRadius / 2.0, kShortestScenePeriod);
    if (out.EscapeRadius < 3.0f) out.EscapeRadius = 3.0f;

    out.PortraitLayout = ChoosePortrait(out.SpanX, out.SpanY, pictureWidth, pictureHeight);
    out.PagePortraitLayout = ChoosePortrait(out.SpanX, out.SpanY, figureWidth, figureHeight);
    return out;
}

void ApplySceneExtent(BallisticModel& model, const SceneExtent& extent) {
    model.shared.EnvelopeCase = tessmoor::AsFlag(extent.EnvelopeCase);
    model.run.LongestPeriod = extent.LongestPeriod;
    model.run.ShortestPeriod = extent.ShortestPeriod;
    model.run.EscapeRadius = extent.EscapeRadius;
    model.run.PortraitLayout = tessmoor::AsFlag(extent.PortraitLayout);
}

}  // namespace ballistics
