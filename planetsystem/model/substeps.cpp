/*
 * Advances the record one tick by repeated leapfrog substeps over every body. Each substep builds
 * pairwise offsets and inverse cubes on the half-step positions before any body moves. A contact
 * found during that pair pass ends the tick at once through MergeInto. Adding the masses and
 * removing the second body are left to the caller.
 */
#include "planetsystem/model/substeps.h"

#include <cmath>

namespace planetsystem {

namespace {

// Working storage of one call, sized for the largest system so that a tick allocates nothing.
struct PairTables {
    // dx[h][l] is xh_h - xh_l, the offset from l to h; the diagonal entries are never written and
    // never read.
    PerBody<double> xh, yh;
    std::array<PerBody<double>, kMaxBodies> dx, dy, inverseCube;
};

// Records the contact of l and h and gives l the mass-weighted state of the pair.
void MergeInto(PlanetarySim& s, int l, int h) {
    // A contact with body 0 counts as a star collision; any other is a planet collision.
    if (l > 0)
        s.PlanetCollision = kTrue;
    else
        s.StarCollision = kTrue;
    s.CollisionLow = static_cast<std::int16_t>(l);
    s.CollisionHigh = static_cast<std::int16_t>(h);
    const double ml = s.BodyMass[l], mh = s.BodyMass[h];
    const double sum = ml + mh;
    PhasePoint& a = s.BodyState[l];
    const PhasePoint& b = s.BodyState[h];
    // Uses the start-of-substep states, not the half-step positions.
    a.x = (ml * a.x + mh * b.x) / sum;
    a.y = (ml * a.y + mh * b.y) / sum;
    a.vx = (ml * a.vx + mh * b.vx) / sum;
    a.vy = (ml * a.vy + mh * b.vy) / sum;
}

}  // namespace

void AdvanceSubsteps(PlanetarySim& s) {
    const int n = s.PlanetCount;
    const double dt = s.TimeStep;
    const double halfDt = s.HalfTimeStep;
    const double halfDtSquared = s.HalfTimeStepSquared;
    PairTables t;
    for (std::int32_t step = 0; step < s.SubstepsPerTick; ++step) {
        for (int i = 0; i <= n; ++i) {
            t.xh[i] = s.BodyState[i].x + s.BodyState[i].vx * halfDt;
            t.yh[i] = s.BodyState[i].y + s.BodyState[i].vy * halfDt;
        }
        for (int l = 0; l <= n; ++l) {
            for (int h = l + 1; h <= n; ++h) {
                const double dx = t.xh[h] - t.xh[l];
                const double dy = t.yh[h] - t.yh[l];
                const double r = std::sqrt(dx * dx + dy * dy);
                // A pair whose masses sum to zero never merges, which keeps the division in
                // MergeInto away from zero.
                if (r < s.BodyRadius[l] + s.BodyRadius[h] && s.BodyMass[l] + s.BodyMass[h] > 0) {
                    MergeInto(s, l, h);
                    // Returning here skips the remaining substeps; no body has moved yet in this
                    // substep.
                    return;
                }
                const double inverseCube = r > 0 ? 1 / (r * r * r) : 0;
                t.dx[h][l] = dx;
                t.dy[h][l] = dy;
                t.dx[l][h] = -dx;
                t.dy[l][h] = -dy;
                t.inverseCube[h][l] = inverseCube;
                t.inverseCube[l][h] = inverseCube;
            }
        }
        // Every acceleration comes from this substep's tables, so the order in which the bodies
        // are updated does not change the result.
        for (int m = 0; m <= n; ++m) {
            double ax = 0, ay = 0;
            for (int u = 0; u <= n; ++u) {
                if (u == m) continue;
                ax += s.BodyMass[u] * t.dx[u][m] * t.inverseCube[u][m];
                ay += s.BodyMass[u] * t.dy[u][m] * t.inverseCube[u][m];
            }
            PhasePoint& b = s.BodyState[m];
            b.vx += ax * dt;
            b.vy += ay * dt;
            // b.vx already holds the kicked velocity, so the kick must come before the drift.
            b.x = b.x + b.vx * dt - ax * halfDtSquared;
            b.y = b.y + b.vy * dt - ay * halfDtSquared;
        }
    }
}

}  // namespace planetsystem
