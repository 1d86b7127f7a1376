#include "ballistics/model/theory_curves.h"

#include <cmath>

namespace ballistics {

using tessmoor::Vec2;

namespace {

constexpr int kChords = 1000;

double Sign(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

// A point at distance rho in the direction angle, measured clockwise from the frame's upward axis.
Vec2 AtAngle(double rho, double angle) { return {rho * std::sin(angle), rho * std::cos(angle)}; }

}  // namespace

Vec2 PointAtDirection(double rho, double angle) { return AtAngle(rho, angle); }

ConicElements ConicElementsOf(const BodyState& body, double sense) {
    const double x = body.X, y = body.Y;
    ConicElements c;
    if (y > 0) {
        c.angle = std::atan(x / y);
    } else if (y < 0) {
        c.angle = std::atan(x / y) + kPi;
    } else {
        c.angle = x < 0 ? -kPi / 2 : kPi / 2;
    }
    const double r = std::sqrt(x * x + y * y);
    const double v = std::sqrt(body.Vx * body.Vx + body.Vy * body.Vy);
    const double a = r / (2 - r * v * v);
    const double w = r * v * v - 1;
    // Cosine of the angle between the velocity and the radius, signed by the sense of flight.
    const double q = -sense * (x * body.Vx + y * body.Vy) / (r * v);
    double e = std::sqrt(w * w + (1 - w * w) * q * q);
    if (q == 0 && 1 / std::sqrt(r) == v) e = 0;
    if (!std::isfinite(e)) e = 0;
    c.semiMajorAxis = a;
    c.eccentricity = e;
    c.perigee = (1 - e) * a;
    c.apogee = (1 + e) * a;
    c.parameter = (1 + e) * c.perigee;
    const double s = std::sqrt(1 - q * q);
    double omega = 0;
    const double den = s * s - 1 / (v * v * r);
    if (!(q == 0 || s >= 1)) omega = std::atan(-s * q / den);
    if (!(den >= 0)) omega += kPi;  // also when the test cannot be evaluated
    c.apsisAngle = omega;
    return c;
}

std::vector<Vec2> ConicPoints(const ConicElements& c, double sense, int chords) {
    const double delta = sense * 2 * kPi / chords;
    const double e = c.eccentricity, p = c.parameter, omega = c.apsisAngle, lambda = c.angle;
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(chords) + 1);
    double theta = 0;
    points.push_back(AtAngle(p / (1 + e * std::cos(theta + omega)), theta + lambda));
    for (int j = 0; j < chords; ++j) {
        theta += delta;
        points.push_back(AtAngle(p / (1 + e * std::cos(theta + omega)), theta + lambda));
    }
    return points;
}

std::optional<TheoryConic> TheoreticalTrajectory(const BallisticModel& model, int i, const BodyState& body) {
    const LaunchRecord& l = model.shared.Launch(i);
    if (l.SemiMajorAxis >= 60) return std::nullopt;
    TheoryConic c;
    c.semiMajorAxis = l.SemiMajorAxis;
    if (l.Eccentricity >= 1) {
        // A fall line: its top at 2a in the direction of the launch place.
        c.radial = true;
        const double top = 2 * l.SemiMajorAxis;
        const double phi = l.PlaceRadians;
        c.top = tessmoor::IsSet(model.run.PortraitLayout) ? Vec2{top * std::sin(phi), top * std::cos(phi)}
                                                          : Vec2{-top * std::cos(phi), top * std::sin(phi)};
        c.eccentricity = 1;
        c.markerOutsidePlanet = top > 1;
        return c;
    }
    const double sense = Sign(l.DirectionDegrees);
    const ConicElements el = ConicElementsOf(body, sense);
    c.semiMajorAxis = el.semiMajorAxis;
    c.eccentricity = el.eccentricity;
    c.perigee = el.perigee;
    c.apogee = el.apogee;
    c.apsisAngle = el.apsisAngle;
    c.points = ConicPoints(el, sense, kChords);
    const double omega = el.apsisAngle, lambda = el.angle, rp = el.perigee, ra = el.apogee;
    c.hasAxis = l.Eccentricity > 0.001;
    c.perigeePoint = AtAngle(rp, -omega + lambda);
    c.apogeePoint = AtAngle(ra, kPi - omega + lambda);
    c.emptyFocus = AtAngle(ra - rp, kPi - omega + lambda);
    c.markerOutsidePlanet = ra - rp > 1;
    return c;
}

bool IsEnvelopeFamily(const BallisticShared& s) {
    const int n = s.LaunchCount();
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
    const double bigE = r0 / (4 * a - r0);
    const double p = (1 + bigE) * (2 * a - r0);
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
    out.launchPoint = AtAngle(r0, beta);
    out.fociRadius = 2 * a - r0;
    return out;
}

}  // namespace ballistics
