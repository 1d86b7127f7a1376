/*
 * Turns the entered distance, angle, speed and direction about the chosen origin into the planet's
 * phase point at t = 0, and re-expresses that point about another origin. The stars start on the y
 * axis, the light one at +HeavyShare and the heavy one at -LightShare, moving along x in opposite
 * senses. InitialStateFromInputs fills TestBodyStart and the frame-start distances.
 * ReexpressStartAboutOrigin reads those distances later, so it relies on an earlier
 * InitialStateFromInputs. ConvertInputOrigin builds the entered speed on top of it.
 */
#include "threebody/model/initial_state.h"

#include <cmath>

namespace threebody {

namespace {

double Length(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

double ToRadians(double degrees) { return degrees * kPi / 180; }
double ToDegrees(double radians) { return radians * 180 / kPi; }

// Where the stars stand at t = 0 and how fast they move there.
Vec2 LightStarStart(const ThreeBodyState& s) { return {0, s.HeavyShare}; }
// The starts weighted by the shares sum to zero in place and velocity, so the centre of mass
// stands at the origin at rest.
Vec2 HeavyStarStart(const ThreeBodyState& s) { return {0, -s.LightShare}; }
Vec2 LightStarStartVelocity(const ThreeBodyState& s) { return {s.StarSpeed * s.HeavyShare, 0}; }
Vec2 HeavyStarStartVelocity(const ThreeBodyState& s) { return {-s.StarSpeed * s.LightShare, 0}; }

double DistanceFrom(const PhasePoint& p, Vec2 point) {
    return Length(p.x - point.x, p.y - point.y);
}

bool InitialInputsFinite(const ThreeBodyState& s) {
    for (double value : {s.InputDistance, s.InputAngle, s.InputDirection, s.InputSpeed,
                         s.StarSpeed, s.HeavyShare, s.LightShare, s.HeavyRadius, s.LightRadius}) {
        if (!std::isfinite(value)) return false;
    }
    return true;
}

// The planet's start about a star at `star` moving with `starVelocity`, its speed entered in
// units of the circular speed sqrt(share/d) about that star.
PhasePoint StartAboutStar(ThreeBodyState& s, FrameStart& f, double radius, double share,
                          Vec2 star, Vec2 starVelocity) {
    // A distance below the star's radius, 0 included, is raised to the radius and written back
    // into InputDistance; this also keeps share/d finite.
    double d = s.InputDistance;
    if (d < radius) {
        d = radius;
        s.InputDistance = d;
    }
    f.Distance = d;
    const double theta = s.InputAngleRad, phi = s.InputDirectionRad;
    // The speed is entered in circular-speed units: share 0.25, d = 1 and InputSpeed 2 give V = 2
    // * 0.5 = 1.
    f.Speed = s.InputSpeed * std::sqrt(share / d);
    // Theta runs from +y towards +x, so sin gives x and cos gives y; the velocity points along
    // theta + phi, with phi = 0 straight away from the star, and the star's own velocity is added.
    return {star.x + d * std::sin(theta), star.y + d * std::cos(theta),
            starVelocity.x + f.Speed * std::sin(theta + phi),
            starVelocity.y + f.Speed * std::cos(theta + phi)};
}

}  // namespace

double WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    // fmod keeps its argument's sign, so the value lies in -360..360 before the folds: 200 becomes
    // -160, -270 becomes 90, and 540 gives 180, which stays.
    if (wrapped > 180) wrapped -= 360;
    if (wrapped < -180) wrapped += 360;
    return wrapped;
}

double PositionAngle(double dx, double dy) {
    if (dy > 0) return std::atan(dx / dy);
    // For dy < 0, atan gives the angle of the opposite direction, and adding or subtracting pi
    // turns it round within -pi..pi: (1, -1) gives -pi/4 + pi = 3pi/4, and (-1, -1) gives pi/4 -
    // pi = -3pi/4.
    if (dy < 0) return dx > 0 ? std::atan(dx / dy) + kPi : std::atan(dx / dy) - kPi;
    if (dx > 0) return kPi / 2;
    if (dx < 0) return -kPi / 2;
    // The point (0, 0) itself gets angle 0.
    return 0;
}

bool InitialStateFromInputs(ThreeBodyState& s) {
    // The check comes before any field is written, so a non-finite input leaves the whole state
    // unchanged.
    if (!InitialInputsFinite(s)) return false;
    s.InputAngle = WrapDegrees(s.InputAngle);
    s.InputDirection = WrapDegrees(s.InputDirection);
    s.InputAngleRad = ToRadians(s.InputAngle);
    s.InputDirectionRad = ToRadians(s.InputDirection);

    // The light flag is tested first, so it wins when both flags are set; with neither set, the
    // heavy star's record is used.
    FrameStart& own = IsSet(s.OriginLightFlag)    ? s.LightFrameStart
                      : IsSet(s.OriginCentreFlag) ? s.CentreFrameStart
                                                  : s.HeavyFrameStart;
    own.AngleRadians = s.InputAngleRad;
    own.DirectionRadians = s.InputDirectionRad;

    PhasePoint start;
    if (IsSet(s.OriginLightFlag)) {
        start = StartAboutStar(s, s.LightFrameStart, s.LightRadius, s.LightShare,
                               LightStarStart(s), LightStarStartVelocity(s));
        // Because the centre of mass sits at the origin at rest, its distance and speed are those
        // of the absolute start.
        s.CentreFrameStart.Distance = Length(start.x, start.y);
        s.CentreFrameStart.Speed = Length(start.vx, start.vy);
        // Only the distance is set for the other star's frame; its speed field keeps its old
        // value.
        s.HeavyFrameStart.Distance = DistanceFrom(start, HeavyStarStart(s));
    } else if (IsSet(s.OriginCentreFlag)) {
        const double d = s.InputDistance;
        const double theta = s.InputAngleRad, phi = s.InputDirectionRad;
        // About the centre the speed unit is 1 inside d = 1 and 1/sqrt(d) beyond, so an entered 1
        // at d = 4 gives speed 0.5; no star velocity is added.
        const double speed = d < 1 ? s.InputSpeed : s.InputSpeed / std::sqrt(d);
        s.CentreFrameStart.Distance = d;
        s.CentreFrameStart.Speed = speed;
        start = {d * std::sin(theta), d * std::cos(theta), speed * std::sin(theta + phi),
                 speed * std::cos(theta + phi)};
        s.LightFrameStart.Distance = DistanceFrom(start, LightStarStart(s));
        s.HeavyFrameStart.Distance = DistanceFrom(start, HeavyStarStart(s));
    } else {
        start = StartAboutStar(s, s.HeavyFrameStart, s.HeavyRadius, s.HeavyShare,
                               HeavyStarStart(s), HeavyStarStartVelocity(s));
        s.CentreFrameStart.Distance = Length(start.x, start.y);
        s.CentreFrameStart.Speed = Length(start.vx, start.vy);
        s.LightFrameStart.Distance = DistanceFrom(start, LightStarStart(s));
    }
    s.TestBodyStart = start;
    return true;
}

void ConvertInputOrigin(ThreeBodyState& s) {
    const double speed = ReexpressStartAboutOrigin(s);
    const double d = s.InputDistance;
    const double share = IsSet(s.OriginLightFlag) ? s.LightShare : s.HeavyShare;
    // The entry units inverted: about a star V / sqrt(share/d), so V = 1, share 0.25 and d = 1
    // give 2; about the centre V for d < 1, else V * sqrt(d). The share is unused for the centre.
    const double entered = IsSet(s.OriginCentreFlag) ? (d < 1 ? speed : speed * std::sqrt(d))
                                                     : speed / std::sqrt(share / d);
    // Only a finite result replaces InputSpeed.
    if (std::isfinite(entered)) s.InputSpeed = entered;
}

double ReexpressStartAboutOrigin(ThreeBodyState& s) {
    const PhasePoint& p = s.TestBodyStart;
    Vec2 place{}, velocity{};
    // The heavy star's record is the default; for the centre of mass, place and velocity stay
    // zero.
    FrameStart* f = &s.HeavyFrameStart;
    if (IsSet(s.OriginLightFlag)) {
        place = LightStarStart(s);
        velocity = LightStarStartVelocity(s);
        f = &s.LightFrameStart;
        // Only the light star's distance is recomputed here; the heavy and centre distances are
        // those InitialStateFromInputs stored.
        f->Distance = DistanceFrom(p, place);
    } else if (IsSet(s.OriginCentreFlag)) {
        f = &s.CentreFrameStart;
    } else {
        place = HeavyStarStart(s);
        velocity = HeavyStarStartVelocity(s);
    }
    const double d = f->Distance;
    s.InputDistance = d;

    const double theta = PositionAngle(p.x - place.x, p.y - place.y);
    f->AngleRadians = theta;
    f->AngleDegrees = ToDegrees(theta);
    s.InputAngle = f->AngleDegrees;

    const double wx = p.vx - velocity.x, wy = p.vy - velocity.y;

    // The direction is the relative velocity's angle less the position angle, folded once into
    // -pi..pi: 3pi/4 for the position and -3pi/4 for the velocity give -3pi/2, folded to pi/2.
    double phi = PositionAngle(wx, wy) - theta;
    if (phi > kPi) {
        phi -= 2 * kPi;
    } else if (phi < -kPi) {
        phi += 2 * kPi;
    }
    f->DirectionRadians = phi;
    f->DirectionDegrees = ToDegrees(phi);
    s.InputDirection = f->DirectionDegrees;
    // This is the speed relative to the origin, before any conversion to entry units.
    return Length(wx, wy);
}

}  // namespace threebody
