#pragma once
// The planet list of the configuration panel as operations on the simulation record: add the
// entered planet, remove one, move one to the top, clear the list, and the checks of OK. Each
// leaves the record consistent (count, masses, radii, starting conditions and colours in step),
// so the panel only has to show the result.

#include <optional>

#include "planetsystem/model/planetary_sim.h"

namespace planetsystem {

// The entered planet (PlanetInputs) lies within 0.001 AU and 1 degree of a listed one.
bool EnteredPlanetIsDuplicate(const PlanetarySim& s);
// A planet entered at `distance` AU and `position` degrees would be such a duplicate.
bool IsDuplicateOfListed(const PlanetarySim& s, double distance, double position);

enum class AddPlanetOutcome { Added, Duplicate, TooManyPlanets };

// Add: refused for a near duplicate or a full list; otherwise the planet is appended, the zoom
// goes back to the automatic scale, the colours are assigned again and the run is reset.
AddPlanetOutcome AddEnteredPlanet(PlanetarySim& s);

// Removes planet `row` + 1 (a list row, 0 for planet 1); the later planets move down with
// their masses, radii and starting conditions while the colours stay by place. With planets
// left the run is reset and the zoom is automatic again. A row outside the list changes
// nothing and gives false.
bool RemovePlanetAtRow(PlanetarySim& s, int row);

// Rotates the planets, colours included, until planet `row` + 1 is planet 1, the ones before
// it following the last in their order; the colours are backed up and the run reset. A row
// outside the list, or row 0, changes nothing and gives false.
bool MovePlanetToTop(PlanetarySim& s, int row);

// An empty list: only the star is left; the zoom, scale and run are left as they stand.
void ClearPlanets(PlanetarySim& s);

// Every planet radius times starRadius / previousStarRadius (the star radius was changed while
// the planets were listed).
void RescalePlanetRadii(PlanetarySim& s, double previousStarRadius);

// The smallest radius a planet of mass m is given: 0.7 x star radius x sqrt(m).
double SmallestRadiusFor(const PlanetarySim& s, double mass);
bool HasPlanetsTooSmallForTheirMass(const PlanetarySim& s);
// Raises those radii to SmallestRadiusFor; the entered ratio too when it is below 0.7 sqrt(m).
// True when the entered ratio changed.
bool RaiseTooSmallRadii(PlanetarySim& s);

enum class AcceptRefusal { NoPlanets, ThreeFrames, NoFrame };

// Why OK cannot start the run: no planet, three frames, or no frame at all (the panel would
// hide and leave no window of the program on screen).
std::optional<AcceptRefusal> AcceptRefusalOf(const PlanetarySim& s, int frameMode);

// The frame code of the ticked boxes: heliocentric 1, centre of mass 3, geocentric 5.
std::int16_t FrameModeOf(bool helio, bool center, bool geo);

}  // namespace planetsystem
