#pragma once
// Resets, the year and the step counts of the planetary system, the entered values of a planet
// and the reversal of time.

#include "planetsystem/model/planetary_sim.h"

namespace planetsystem {

// Counters and collision flags to zero, star mass 1 and the entered star radius, backups of
// masses and radii, and the start state from PlanetInitialConditions: a planet at distance r,
// position angle t, speed s and direction a starts relative to the star at
// (r sin t, r cos t) with velocity s sqrt(1 + m) (sin(t + a), cos(t + a)) / sqrt(r); the
// bodies are then moved into the centre-of-mass frame.
void ResetSimulation(PlanetarySim& s);

// YearLength := 2 pi a^1.5 / sqrt(1 + m1) from planet 1 (a = r1 / (2 - s1^2), or 10 r1 when
// s1 >= 1.3); TicksPerMark := 1500 / (0.7 N + 1) / MarksPerYear * sqrt(a). A system heavier than
// 1.5 star masses uses 2 pi r1 / sqrt(M) and sqrt(r1). Then ComputeTimeStep. Without planets
// the year is kept.
void ComputeYear(PlanetarySim& s);

// TimeStep := YearLength / TicksPerMark / MarksPerYear / SubstepsPerTick, divided in that order;
// every count is first kept at 1 or more.
void ComputeTimeStep(PlanetarySim& s);

// Back to the planet set of the last reset after merges: count, masses, radii, colours and year.
// The caller resets next.
void RestoreInitialSet(PlanetarySim& s);

// The seven entry values into planet i.
void StorePlanetInputs(PlanetarySim& s, int i);

// Stores the entry `in` as the mass, radius and start of body `i`.
void StorePlanet(PlanetarySim& s, int i, const PlanetEntry& in);

enum class AddOutcome { Added, TooManyPlanets };

// What the configuration panel shows when a planet is refused past kMaxPlanets.
inline constexpr char kPlanetLimitTitle[] = "Add Planet";
inline constexpr char kPlanetLimitMessage[] =
    "The system can hold at most 19 planets. To add a planet to the system, remove another planet first.";

// Appends a planet from the entry values; refused when the system already holds kMaxPlanets.
AddOutcome AddPlanet(PlanetarySim& s);

// Negates every velocity, so that the system runs back along its path.
void ReverseTime(PlanetarySim& s);

// Frame positions from BodyState: relative to the star, and relative to planet 1 (the body's
// own centre-of-mass position while no planet is left).
void UpdateHelioPositions(PlanetarySim& s);
void UpdateGeoPositions(PlanetarySim& s);

// A step count: the value rounded half to even, held at 1 or more and inside 32 bits (a value
// that cannot be rounded gives 1).
std::int32_t KeepCount(double value);

}  // namespace planetsystem

namespace planetsystem {

// The options of a fresh start and the marker disc limits of the screen, before the default
// system is loaded: one frame (heliocentric), stars, dark sky, osculating orbits and traces on.
void SetStartOptions(PlanetarySim& s, std::int32_t screenWidthTwips, std::int32_t screenHeightTwips,
                     bool decimalComma);

}  // namespace planetsystem
