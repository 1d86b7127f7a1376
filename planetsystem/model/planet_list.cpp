/*
 * Edits the planet list held in a PlanetarySim: adding the entered planet, removing or reordering
 * rows, clearing, and keeping radii in step with the star radius and each planet's mass. List rows
 * count from 0 while bodies count from 1, so row r is body r + 1, and index 0 stays the star.
 * Adding, removing and moving end in ResetSimulation, removal only while planets remain.
 * AcceptRefusalOf and FrameModeOf turn the frame choices into a code and a reason to refuse.
 */
#include "planetsystem/model/planet_list.h"

#include <algorithm>
#include <cmath>

#include "planetsystem/model/colours.h"
#include "planetsystem/model/input_panel_rules.h"
#include "planetsystem/model/simulation.h"

namespace planetsystem {

namespace {

// What travels with a planet when the list is reordered.
struct PlanetSlot {
    double mass, radius;
    PlanetStart start;
    Color fill, trace, mark;
};

PlanetSlot SlotOf(const PlanetarySim& s, int i) {
    return {s.BodyMass[i], s.BodyRadius[i], s.PlanetInitialConditions[i], s.FillColour[i], s.TraceColour[i],
            s.MarkColour[i]};
}

void PutSlot(PlanetarySim& s, int i, const PlanetSlot& p, bool withColours) {
    s.BodyMass[i] = p.mass;
    s.BodyRadius[i] = p.radius;
    s.PlanetInitialConditions[i] = p.start;
    if (withColours) {
        s.FillColour[i] = p.fill;
        s.TraceColour[i] = p.trace;
        s.MarkColour[i] = p.mark;
    }
}

// Valid rows are 0 to PlanetCount - 1; body row + 1 is the one meant.
bool IsListRow(const PlanetarySim& s, int row) { return row >= 0 && row < s.PlanetCount; }

}  // namespace

bool EnteredPlanetIsDuplicate(const PlanetarySim& s) {
    return IsDuplicateOfListed(s, s.PlanetInputs.Distance, s.PlanetInputs.Position);
}

bool IsDuplicateOfListed(const PlanetarySim& s, double distance, double position) {
    for (int i = 1; i <= s.PlanetCount; ++i) {
        const PlanetStart& p = s.PlanetInitialConditions[i];
        if (IsNearDuplicate(p.Distance, p.PositionDegrees, distance, position)) return true;
    }
    return false;
}

AddPlanetOutcome AddEnteredPlanet(PlanetarySim& s) {
    // The duplicate test comes first, so a refused planet leaves the list unchanged.
    if (EnteredPlanetIsDuplicate(s)) return AddPlanetOutcome::Duplicate;
    if (AddPlanet(s) == AddOutcome::TooManyPlanets) return AddPlanetOutcome::TooManyPlanets;
    s.ZoomExponent = 0;
    // Colours follow list position, so they are reassigned for the new count.
    AssignPlanetColours(s);
    ResetSimulation(s);
    return AddPlanetOutcome::Added;
}

bool RemovePlanetAtRow(PlanetarySim& s, int row) {
    if (!IsListRow(s, row)) return false;
    // Shifts later bodies down by one while colours stay put, so each position keeps its colour.
    // Example: 4 planets, row 1 (body 2): body 3 moves to 2, body 4 to 3, count 3; removing the
    // last row moves nothing.
    for (int i = row + 1; i < s.PlanetCount; ++i) PutSlot(s, i, SlotOf(s, i + 1), false);
    s.PlanetCount -= 1;
    // With no planets left, no reset is done and the zoom is kept.
    if (s.PlanetCount > 0) {
        ResetSimulation(s);
        s.ZoomExponent = 0;
    }
    return true;
}

bool MovePlanetToTop(PlanetarySim& s, int row) {
    if (!IsListRow(s, row) || row == 0) return false;
    const int n = s.PlanetCount;
    std::vector<PlanetSlot> slots;
    for (int i = 1; i <= n; ++i) slots.push_back(SlotOf(s, i));
    // Cyclic rotation: the chosen planet becomes first and those before it go to the end. Example:
    // bodies 1 2 3 4, row 2: new order 3 4 1 2.
    std::rotate(slots.begin(), slots.begin() + row, slots.end());
    for (int i = 1; i <= n; ++i) PutSlot(s, i, slots[i - 1], true);
    // Colours travelled with their planets, so the backups are refreshed whole to match.
    s.FillColourBackup = s.FillColour;
    s.TraceColourBackup = s.TraceColour;
    s.MarkColourBackup = s.MarkColour;
    ResetSimulation(s);
    return true;
}

void ClearPlanets(PlanetarySim& s) {
    s.CurrentHelpContext = 9;
    // Only the count changes; the body arrays keep their old values until overwritten.
    s.PlanetCount = 0;
}

void RescalePlanetRadii(PlanetarySim& s, double previousStarRadius) {
    // A zero, negative or NaN previous radius leaves radii alone. PlanetInputs.StarRadius must
    // already hold the new value. Example 0.03 to 0.045 scales every radius by 1.5, keeping each
    // ratio to the star.
    if (!(previousStarRadius > 0)) return;
    const double factor = s.PlanetInputs.StarRadius / previousStarRadius;
    for (int i = 1; i <= s.PlanetCount; ++i) s.BodyRadius[i] *= factor;
}

double SmallestRadiusFor(const PlanetarySim& s, double mass) {
    // Negative masses count as 0. Example mass 0.006, star radius 0.03: 0.7 · 0.03 · 0.0775 ≈
    // 0.0016 AU.
    return 0.7 * s.PlanetInputs.StarRadius * std::sqrt(std::max(0.0, mass));
}

bool HasPlanetsTooSmallForTheirMass(const PlanetarySim& s) {
    for (int i = 1; i <= s.PlanetCount; ++i) {
        if (SmallestRadiusFor(s, s.BodyMass[i]) > s.BodyRadius[i]) return true;
    }
    return false;
}

bool RaiseTooSmallRadii(PlanetarySim& s) {
    for (int i = 1; i <= s.PlanetCount; ++i) s.BodyRadius[i] = std::max(s.BodyRadius[i], SmallestRadiusFor(s, s.BodyMass[i]));
    // The same bound as a share of the star radius, applied to the entered planet.
    const double smallestRatio = 0.7 * std::sqrt(std::max(0.0, s.PlanetInputs.Mass));
    // The result reports only whether the entry ratio changed; raised list radii are not reported.
    if (s.PlanetInputs.RadiusRatio >= smallestRatio) return false;
    s.PlanetInputs.RadiusRatio = smallestRatio;
    return true;
}

std::optional<AcceptRefusal> AcceptRefusalOf(const PlanetarySim& s, int frameMode) {
    // Checked in this order, so an empty list is reported before any frame problem.
    if (s.PlanetCount == 0) return AcceptRefusal::NoPlanets;
    if (frameMode >= 9) return AcceptRefusal::ThreeFrames;
    if (frameMode == 0) return AcceptRefusal::NoFrame;
    return std::nullopt;
}

std::int16_t FrameModeOf(bool helio, bool center, bool geo) {
    return static_cast<std::int16_t>((helio ? frame::Helio : 0) + (center ? frame::Center : 0) + (geo ? frame::Geo : 0));
}

}  // namespace planetsystem
