/*
 * Computes the curves drawn next to a flight: the conic through a body, or a fall line for a
 * radial launch, and the envelope ellipse of a family of equal-speed launches.
 * TheoreticalTrajectory reads the osculating elements of the body through ConicElementsOf and
 * samples them with ConicPoints. IsEnvelopeFamily decides whether EnvelopeOfFamily applies, and
 * that function works only from the entered launch.
 */
#include "ballistics/model/theory_curves.h"

#include "ballistics/model/osculating_elements.h"

#include <cmath>

namespace ballistics {

using tessmoor::Vec2;

namespace {

// Each curve gets this many chords, so 1001 points with the first repeated as the last.
constexpr int kChords = 1000;

}  // namespace

ConicElements ConicElementsOf(const BodyState& body, double sense) {
    const OsculatingElements o = OsculatingElementsOf(body.X, body.Y, body.Vx, body.Vy, sense);
    return {.angle = o.theta,
            .semiMajorAxis = o.a,
            .eccentricity = o.e,
            .perigee = o.perigee,
            .apogee = o.apogee,
            .parameter = o.p,
            .apsisAngle = o.nu};
}

std::vector<Vec2> ConicPoints(const ConicElements& c, double sense, int chords) {
    // A negative sense walks the conic clockwise, so the second point lies ahead of the body.
    const double delta = sense * 2 * kPi / chords;
    const double e = c.eccentricity, p = c.parameter, omega = c.apsisAngle, lambda = c.angle;
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(chords) + 1);
    double theta = 0;
    // At theta = 0 the angle is lambda, the body's own polar angle, so the first point is the body
    // itself.
    points.push_back(PointAtAngle(p / (1 + e * std::cos(theta + omega)), theta + lambda));
    for (int j = 0; j < chords; ++j) {
        theta += delta;
        points.push_back(PointAtAngle(p / (1 + e * std::cos(theta + omega)), theta + lambda));
    }
    return points;
}

std::optional<TheoryConic> TheoreticalTrajectory(const BallisticModel& model, int i, const BodyState& body) {
    const LaunchRecord& l = model.shared.Launch(i);
    // Orbits with a semi-major axis of 60 or more get no curve; this includes escaping launches
    // with the marker axis.
    if (l.SemiMajorAxis >= 60) return std::nullopt;
    TheoryConic c;
    c.semiMajorAxis = l.SemiMajorAxis;
    if (l.Eccentricity >= 1) {
        // A fall line: its top at 2a in the direction of the launch place.
        c.radial = true;
        // A radial fall reaches 2a at most, measured from the centre.
        const double top = 2 * l.SemiMajorAxis;
        const double phi = l.PlaceRadians;
        c.top = tessmoor::IsSet(model.run.PortraitLayout) ? Vec2{top * std::sin(phi), top * std::cos(phi)}
                                                          : Vec2{-top * std::cos(phi), top * std::sin(phi)};
        c.eccentricity = 1;
        c.markerOutsidePlanet = top > 1;
        return c;
    }
    const double sense = SenseOfFlight(l.DirectionDegrees);
    const ConicElements el = ConicElementsOf(body, sense);
    c.semiMajorAxis = el.semiMajorAxis;
    c.eccentricity = el.eccentricity;
    c.perigee = el.perigee;
    c.apogee = el.apogee;
    c.apsisAngle = el.apsisAngle;
    c.points = ConicPoints(el, sense, kChords);
    const double omega = el.apsisAngle, lambda = el.angle, rp = el.perigee, ra = el.apogee;
    // Below this eccentricity the orbit is treated as a circle with no apsis line.
    c.hasAxis = l.Eccentricity > 0.001;
    c.perigeePoint = PointAtAngle(rp, -omega + lambda);
    c.apogeePoint = PointAtAngle(ra, kPi - omega + lambda);
    // The empty focus lies 2ae = ra - rp from the centre, on the apogee side.
    c.emptyFocus = PointAtAngle(ra - rp, kPi - omega + lambda);
    c.markerOutsidePlanet = ra - rp > 1;
    return c;
}

bool IsEnvelopeFamily(const BallisticShared& s) {
    const int n = s.LaunchCount();
    // An envelope needs autoscale and at least three launches that differ only in direction.
    if (!tessmoor::IsSet(s.AutoscaleFlag) || n < 3) return false;
    const LaunchRecord& first = s.Launch(1);
    // Escaping launches carry the marker axis 64: they have no ellipse to envelop.
    if (!(first.Speed > 0.3 && first.Height > 0) || first.SemiMajorAxis >= kEscapeMarkAxis) return false;
    for (int i = 2; i <= n; ++i) {
        const LaunchRecord& l = s.Launch(i);
        if (l.Height != first.Height || l.PlaceDegrees != first.PlaceDegrees || l.Speed != first.Speed) return false;
    }
    return true;
}

EnvelopeCurves EnvelopeOfFamily(const BallisticModel& model) {
    const EnteredLaunchRecord& en = model.shared.EnteredLaunch;
    const bool upright = tessmoor::IsSet(model.run.PortraitLayout);
    const double r0 = 1 + en.Height;
    const double a = en.SemiMajorAxis;
    // The envelope has foci 0 and L and a distance sum of 4a - r0. For example, a = 1 and r0 = 1.3
    // give a sum of 2.7, E = 1.3/2.7 ≈ 0.481 and a foci radius of 0.7.
    const double bigE = r0 / (4 * a - r0);
    // This equals the semi-latus rectum 4a(2a - r0)/(4a - r0), about 1.037 in that example.
    const double p = (1 + bigE) * (2 * a - r0);
    // The rotation puts the vertex nearest the centre opposite the launch point.
    const double psi = upright ? en.PlaceRadians + kPi : en.PlaceRadians + kPi / 2;
    EnvelopeCurves out;
    out.envelope.reserve(kChords + 1);
    double theta = 0;
    for (int j = 0; j <= kChords; ++j) {
        const double rho = p / (1 + bigE * std::cos(theta));
        const double px = rho * std::sin(theta), py = rho * std::cos(theta);
        out.envelope.push_back({px * std::cos(psi) + py * std::sin(psi), -px * std::sin(psi) + py * std::cos(psi)});
        theta += 2 * kPi / kChords;
    }
    const double beta = upright ? en.PlaceRadians : en.PlaceRadians - kPi / 2;
    out.launchPoint = PointAtAngle(r0, beta);
    out.fociRadius = 2 * a - r0;
    return out;
}

}  // namespace ballistics
