/*
 * Advances the binary's relative orbit r, v and the planet's p, u by one tick of substeps, working
 * on local copies and writing them back once after the loop. The planet is placed about the centre
 * of mass, with the light star at HeavyShare*r and the heavy star at -LightShare*r, so dL and dH
 * are its offsets from each star. Each substep evaluates the forces only at the half-drift
 * midpoint.
 */
#include "threebody/model/leapfrog.h"

#include <cmath>

namespace threebody {

namespace {
// Beyond this distance from either star the planet counts as escaped.
constexpr double kEscapeDistance = 20;
}  // namespace

void AdvanceLeapfrog(ThreeBodyState& s) {
    double rx = s.StarSeparation.x, ry = s.StarSeparation.y;
    double vx = s.RelativeVelocity.x, vy = s.RelativeVelocity.y;
    double x = s.TestBodyState.x, y = s.TestBodyState.y;
    double ux = s.TestBodyState.vx, uy = s.TestBodyState.vy;
    const double muH = s.HeavyShare, muL = s.LightShare;
    const double dt = s.TimeStep, half = s.HalfStep, halfSquared = s.HalfStepSquared;
    const double lightRadius = s.LightRadius, heavyRadius = s.HeavyRadius;
    const std::int32_t substeps = s.SubstepsPerTick;
    bool escaped = false;

    for (std::int32_t k = 0; k < substeps; ++k) {
        const double rxh = rx + vx * half, ryh = ry + vy * half;
        const double xh = x + ux * half, yh = y + uy * half;
        const double dLx = xh - muH * rxh, dLy = yh - muH * ryh;
        const double dHx = xh + muL * rxh, dHy = yh + muL * ryh;
        const double rhoL = std::sqrt(dLx * dLx + dLy * dLy);
        const double rhoH = std::sqrt(dHx * dHx + dHy * dHy);
        // Contact is tested before the forces, so a planet inside a star's radius never reaches
        // the divisions by its distance below. The break skips this substep's update, and the
        // write-back after the loop stores the values of the previous substep.
        if (rhoL < lightRadius) {
            s.HitFlags[hit::LightStar] = kTrue;
            break;
        }
        if (rhoH < heavyRadius) {
            s.HitFlags[hit::HeavyStar] = kTrue;
            break;
        }
        // The escape is only remembered here and written after the loop, so it is flagged even
        // when a later substep ends in contact.
        if (rhoL > kEscapeDistance || rhoH > kEscapeDistance) escaped = true;

        const double rho = std::sqrt(rxh * rxh + ryh * ryh);
        const double binaryPull = 1 / (rho * rho * rho);
        const double lightPull = muL / (rhoL * rhoL * rhoL);
        const double heavyPull = muH / (rhoH * rhoH * rhoH);
        const double ax = -rxh * binaryPull, ay = -ryh * binaryPull;
        const double Ax = -lightPull * dLx - heavyPull * dHx;
        const double Ay = -lightPull * dLy - heavyPull * dHy;

        vx += ax * dt;
        vy += ay * dt;
        ux += Ax * dt;
        uy += Ay * dt;
        // Because v already holds the new velocity, r + v*dt - a*dt²/2 equals the midpoint r'
        // drifted on by the new v for dt/2.
        rx = rx + vx * dt - ax * halfSquared;
        ry = ry + vy * dt - ay * halfSquared;
        x = x + ux * dt - Ax * halfSquared;
        y = y + uy * dt - Ay * halfSquared;
    }

    s.StarSeparation = {rx, ry};
    s.RelativeVelocity = {vx, vy};
    s.TestBodyState = {x, y, ux, uy};
    if (escaped) s.HitFlags[hit::Escape] = kTrue;
}

}  // namespace threebody
