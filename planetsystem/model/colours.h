#pragma once
// The default system of a star and three planets, and the colours of the bodies and pictures.

#include "planetsystem/model/planetary_sim.h"

namespace planetsystem {

// Entry k of the standard 16-colour palette the colour bands use.
Color PaletteColour(int k);

// The built-in star and three planets with their step counts and display settings; the entry
// values take planet 3. Neither resets nor computes the time step.
void LoadDefaultSystem(PlanetarySim& s);

// Marker, trace and time-mark colours of every body by its place in the list, in bands of six
// planets, and the sky and drawing colours of the dark or light sky; copies them to the backups.
void AssignPlanetColours(PlanetarySim& s);

}  // namespace planetsystem
