/*
 * Prepares the record around the integrator. ResetSimulation turns the entered start conditions
 * into centre-of-mass states. ComputeYear derives the year and the ticks per mark from planet 1
 * and hands on to ComputeTimeStep. RestoreInitialSet returns to the set fixed by the last reset.
 * Entries reach the bodies through StorePlanet, and the frame positions are rebuilt from BodyState
 * for the pictures.
 */
#include "planetsystem/model/simulation.h"

#include <cmath>
#include <limits>

#include "common/core/numbers.h"
#include "planetsystem/model/colours.h"

namespace planetsystem {

using tessmoor::kPi;

// Rounds to the nearest integer, bounded by 1 and the int32 maximum; e.g. 80.645 becomes 81.
std::int32_t KeepCount(double value) {
    return tessmoor::nearestInteger<std::int32_t>(value, 1, std::numeric_limits<std::int32_t>::max());
}

void ResetSimulation(PlanetarySim& s) {
    s.TimeDirection = 1;
    s.PlanetCollision = kFalse;
    s.StarCollision = kFalse;
    s.TickCounter = 0;
    s.MarkCounter = 0;
    s.YearCounter = 0;
    s.CentreOfMass = {};
    // The star's mass is set before the loop because each planet's speed uses BodyMass[0] + m.
    s.BodyMass[0] = 1;
    s.BodyRadius[0] = s.PlanetInputs.StarRadius;
    // The reset fixes the set that RestoreInitialSet and the print replay return to: the planet
    // count and the backups of masses and radii.
    s.StartPlanetCount = s.PlanetCount;
    const int n = s.PlanetCount;
    for (int i = 0; i <= n; ++i) {
        s.BodyMassBackup[i] = s.BodyMass[i];
        s.BodyRadiusBackup[i] = s.BodyRadius[i];
    }

    // Heliocentric states; helio[0] stays zero because the star is their origin.
    PerBody<PhasePoint> helio{};
    double total = s.BodyMass[0];
    PhasePoint sums{};
    for (int i = 1; i <= n; ++i) {
        PlanetStart& p = s.PlanetInitialConditions[i];
        // Example: a massless planet at r 1, position 90 degrees, speed 1 and direction -90
        // degrees starts at (x, y) = (1, 0). Its velocity angle is 0, so (vx, vy) = (0, 1).
        p.PositionRadians = p.PositionDegrees / 180 * kPi;
        p.DirectionRadians = p.DirectionDegrees / 180 * kPi;
        p.X = p.Distance * std::sin(p.PositionRadians);
        p.Y = p.Distance * std::cos(p.PositionRadians);
        p.SpeedAbsolute = p.Speed * std::sqrt(s.BodyMass[0] + s.BodyMass[i]);
        p.Vx = p.SpeedAbsolute * std::sin(p.PositionRadians + p.DirectionRadians) / std::sqrt(p.Distance);
        p.Vy = p.SpeedAbsolute * std::cos(p.PositionRadians + p.DirectionRadians) / std::sqrt(p.Distance);
        helio[i] = {p.X, p.Y, p.Vx, p.Vy};
        const double m = s.BodyMass[i];
        total += m;
        sums.x += m * p.X;
        sums.y += m * p.Y;
        sums.vx += m * p.Vx;
        sums.vy += m * p.Vy;
    }
    s.TotalMass = total;
    // The star's mass is part of total, so with no planets every sum is zero and the centre of
    // mass is the origin.
    s.CentreOfMass = {sums.x / total, sums.y / total, sums.vx / total, sums.vy / total};
    for (int i = 0; i <= n; ++i) {
        // HelioPosition is taken from the star-relative states before the shift, so it needs no
        // subtraction of the star's BodyState.
        s.HelioPosition[i] = {static_cast<float>(helio[i].x), static_cast<float>(helio[i].y)};
        s.BodyState[i] = {helio[i].x - s.CentreOfMass.x, helio[i].y - s.CentreOfMass.y,
                          helio[i].vx - s.CentreOfMass.vx, helio[i].vy - s.CentreOfMass.vy};
    }
    UpdateGeoPositions(s);
}

void ComputeYear(PlanetarySim& s) {
    if (s.PlanetCount >= 1) {
        const PlanetStart& p1 = s.PlanetInitialConditions[1];
        const double r1 = p1.Distance;
        const double s1 = p1.Speed;
        // Semi-major axis from vis-viva with the speed in circular units: s1 = 1 gives a = r1. The
        // branch keeps away from 2 - s1^2, which reaches zero at s1 = sqrt 2; e.g. s1 = 1.3 takes
        // 10 r1.
        const double a = s1 < 1.3 ? r1 / (2 - s1 * s1) : 10 * r1;
        // Example: 3 planets and 6 marks a year give 1500 / 3.1 / 6 = 80.645, so with a = 1
        // TicksPerMark is 81.
        const double perMark = 1500 / (0.7 * s.PlanetCount + 1) / s.MarksPerYear;
        s.YearLength = 2 * kPi * std::sqrt(a * a * a) / std::sqrt(s.BodyMass[0] + s.BodyMass[1]);
        s.TicksPerMark = KeepCount(perMark * std::sqrt(a));
        double total = 0;
        for (int i = 0; i <= s.PlanetCount; ++i) total += s.BodyMass[i];
        // The star alone contributes 1, so this branch needs planet masses summing to more than
        // 0.5.
        if (total > 1.5) {
            s.YearLength = 2 * kPi * r1 / std::sqrt(total);
            s.TicksPerMark = KeepCount(perMark * std::sqrt(r1));
        }
    }
    // This also runs without planets, so the time step follows the counts while the year is kept.
    ComputeTimeStep(s);
}

void ComputeTimeStep(PlanetarySim& s) {
    if (s.TicksPerMark < 1) s.TicksPerMark = 1;
    if (s.MarksPerYear < 1) s.MarksPerYear = 1;
    if (s.SubstepsPerTick < 1) s.SubstepsPerTick = 1;
    // Example: a year of 2 pi, 81 ticks per mark, 6 marks and 50 substeps give 6.2832 / 24300,
    // about 2.59e-4.
    s.TimeStep = s.YearLength / s.TicksPerMark / s.MarksPerYear / s.SubstepsPerTick;
    s.HalfTimeStep = 0.5 * s.TimeStep;
    // Half of dt squared: the correction term of each substep's drift.
    s.HalfTimeStepSquared = s.TimeStep * (0.5 * s.TimeStep);
}

void RestoreInitialSet(PlanetarySim& s) {
    s.PlanetCount = s.StartPlanetCount;
    // The arrays are cleared whole, so bodies beyond the restored count keep no state or colour
    // from the merged run.
    s.BodyMass = {};
    s.BodyRadius = {};
    s.BodyState = {};
    s.HelioPosition = {};
    s.GeoPosition = {};
    s.FillColour = {};
    s.TraceColour = {};
    s.MarkColour = {};
    for (int i = 0; i <= s.PlanetCount; ++i) {
        s.BodyMass[i] = s.BodyMassBackup[i];
        s.BodyRadius[i] = s.BodyRadiusBackup[i];
    }
    AssignPlanetColours(s);
    // Recomputing the year sets TicksPerMark afresh, which drops any rescale made by merges.
    ComputeYear(s);
}

void StorePlanetInputs(PlanetarySim& s, int i) { StorePlanet(s, i, s.PlanetInputs); }

void StorePlanet(PlanetarySim& s, int i, const PlanetEntry& in) {
    s.BodyMass[i] = in.Mass;
    PlanetStart& p = s.PlanetInitialConditions[i];
    p.Distance = in.Distance;
    p.PositionDegrees = in.Position;
    p.Speed = in.Speed;
    p.DirectionDegrees = in.Direction;
    // The radius is stored in AU: e.g. ratio 0.35 on a 0.03 AU star gives 0.0105. The radians and
    // coordinates are derived later, by ResetSimulation.
    s.BodyRadius[i] = in.RadiusRatio * in.StarRadius;
}

AddOutcome AddPlanet(PlanetarySim& s) {
    if (s.PlanetCount >= kMaxPlanets) return AddOutcome::TooManyPlanets;
    // The count is raised first, so the entry lands in the new last place.
    s.PlanetCount += 1;
    StorePlanetInputs(s, s.PlanetCount);
    return AddOutcome::Added;
}

void ReverseTime(PlanetarySim& s) {
    for (int i = 0; i <= s.PlanetCount; ++i) {
        s.BodyState[i].vx = -s.BodyState[i].vx;
        s.BodyState[i].vy = -s.BodyState[i].vy;
    }
    // MarkCounter moves by one in the direction time ran before the flip.
    s.MarkCounter += s.TimeDirection;
    s.TimeDirection = -s.TimeDirection;
}

namespace {

// The positions of bodies 0..PlanetCount relative to `origin`, written through a plain pointer
// into `out`: GCC 12 at -O1, seeing a caller in the same translation unit, took the stores
// through std::array's subscript (a const_cast of its const element array) for stores to
// read-only memory and dropped the whole call, so that the frames never moved.
void PositionsRelativeTo(const PlanetarySim& s, PhasePoint origin, FramePoint* out) {
    for (int i = 0; i <= s.PlanetCount; ++i)
        out[i] = {static_cast<float>(s.BodyState[i].x - origin.x), static_cast<float>(s.BodyState[i].y - origin.y)};
}

}  // namespace

void UpdateHelioPositions(PlanetarySim& s) { PositionsRelativeTo(s, s.BodyState[0], &s.HelioPosition.front()); }

void UpdateGeoPositions(PlanetarySim& s) {
    PositionsRelativeTo(s, s.PlanetCount >= 1 ? s.BodyState[1] : PhasePoint{}, &s.GeoPosition.front());
}

}  // namespace planetsystem

namespace planetsystem {

void SetStartOptions(PlanetarySim& s, std::int32_t screenWidthTwips, std::int32_t screenHeightTwips,
                     bool decimalComma) {
    s.FrameMode = frame::Helio;
    s.StarsFlag = kTrue;
    s.DarkSkyFlag = kTrue;
    s.OsculOrbitsFlag = kTrue;
    s.TracesFlag = kTrue;
    s.TraceWidth = 1;
    s.CurrentHelpContext = 9;
    s.DecimalCommaFlag = tessmoor::AsFlag(decimalComma);
    s.ScreenWidth = screenWidthTwips;
    s.ScreenHeight = screenHeightTwips;
}

}  // namespace planetsystem
