#pragma once
// The values the start-up and the parameter panel's load put into the record.

#include "threebody/model/three_body_state.h"

namespace threebody {

// The start-up's option and step defaults: stars, dark sky, traces, osculating orbits and
// sounds on, 12 marks per revolution, no auxiliary window wanted yet, the centre of mass as
// origin (the panel's load then decodes its own), trace width 1; 150 ticks per mark, 12 marks
// per revolution, 85 substeps per tick.
void SetStartOptions(ThreeBodyState& s);

// The panel's default inputs: mass ratio 0.5, stars' speed 1, the planet 0.24 from the origin
// at angle 0 with speed 1 and direction 90, both radii 0.015; the shares and the binary's
// elements that go with them (a = b = 1, T = 2*pi).
void SetDefaultInputs(ThreeBodyState& s);

}  // namespace threebody
