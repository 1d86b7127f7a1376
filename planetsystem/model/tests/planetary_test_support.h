#pragma once
// Shared helpers of the planetary model tests: the system as the start-up leaves it, a system
// built from a table of bodies, and the conserved quantities.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "common/testing/vector_near.h"
#include "planetsystem/model/colours.h"
#include "planetsystem/model/planetary_sim.h"
#include "planetsystem/model/simulation.h"
#include "planetsystem/model/substeps.h"

namespace planetsystem::testing {

// A 1024-pixel-wide screen at 15 twips a pixel.
inline constexpr std::int32_t kNarrowScreenTwips = 15360;

// Start-up on a screen `screenWidthTwips` wide: options, the default system, a reset and the
// time step.
inline PlanetarySim StartedSystem(std::int32_t screenWidthTwips = kNarrowScreenTwips) {
    PlanetarySim s;
    SetStartOptions(s, screenWidthTwips, 11520, false);
    LoadDefaultSystem(s);
    ResetSimulation(s);
    ComputeTimeStep(s);
    return s;
}

struct Body {
    double mass, radius;
    PhasePoint state;
};

// Bodies placed directly in BodyState (body 0 first), with a given time step.
inline PlanetarySim SystemOf(std::initializer_list<Body> bodies, double timeStep = 1e-3, int substeps = 1) {
    PlanetarySim s;
    int i = 0;
    for (const Body& b : bodies) {
        s.BodyMass[i] = b.mass;
        s.BodyRadius[i] = b.radius;
        s.BodyState[i] = b.state;
        ++i;
    }
    s.PlanetCount = static_cast<std::int16_t>(i - 1);
    s.StartPlanetCount = s.PlanetCount;
    s.SubstepsPerTick = substeps;
    s.TimeStep = timeStep;
    s.HalfTimeStep = 0.5 * timeStep;
    s.HalfTimeStepSquared = timeStep * (0.5 * timeStep);
    return s;
}

inline PhasePoint Momentum(const PlanetarySim& s) {
    PhasePoint p{};
    for (int i = 0; i <= s.PlanetCount; ++i) {
        const double m = s.BodyMass[i];
        p.x += m * s.BodyState[i].x;  // mass-weighted position: the centre of mass times M
        p.y += m * s.BodyState[i].y;
        p.vx += m * s.BodyState[i].vx;
        p.vy += m * s.BodyState[i].vy;
    }
    return p;
}

inline double TotalMass(const PlanetarySim& s) {
    double m = 0;
    for (int i = 0; i <= s.PlanetCount; ++i) m += s.BodyMass[i];
    return m;
}

// Kinetic plus potential energy, G = 1.
inline double Energy(const PlanetarySim& s) {
    double e = 0;
    for (int i = 0; i <= s.PlanetCount; ++i) {
        const PhasePoint& b = s.BodyState[i];
        e += 0.5 * s.BodyMass[i] * (b.vx * b.vx + b.vy * b.vy);
        for (int k = i + 1; k <= s.PlanetCount; ++k) {
            const PhasePoint& c = s.BodyState[k];
            e -= s.BodyMass[i] * s.BodyMass[k] / std::hypot(b.x - c.x, b.y - c.y);
        }
    }
    return e;
}

inline void ExpectNear(const PhasePoint& actual, const PhasePoint& expected, double tolerance) {
    tessmoor::testing::ExpectNear<PhasePoint>(actual, expected, tolerance);
}

}  // namespace planetsystem::testing
