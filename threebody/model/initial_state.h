#pragma once
// The planet's start from the entered distance, angle, speed and direction about one of three
// origins (the light star, the heavy star, the centre of mass), and back.

#include "threebody/model/three_body_state.h"

namespace threebody {

// Brings an angle into -180..180 degrees by whole turns (200 -> -160, -270 -> 90); 180 and -180
// stay as they are.
double WrapDegrees(double degrees);

// The angle of (dx, dy) from +y towards +x in radians, -pi..pi: atan(dx/dy) for dy > 0; for
// dy < 0 atan(dx/dy) + pi when dx > 0, else atan(dx/dy) - pi; for dy = 0, sign(dx)*pi/2.
double PositionAngle(double dx, double dy);

// Wraps InputAngle and InputDirection (stored back), keeps them in radians, and sets
// TestBodyStart and the distances and speeds of the three FrameStart records from the inputs
// about the origin whose flag is set (the heavy star when neither the light-star nor the
// centre flag is). The speed is in units of the circular speed about the origin:
//   light star: V = InputSpeed*sqrt(LightShare/d), velocity + StarSpeed*HeavyShare along x;
//   heavy star: V = InputSpeed*sqrt(HeavyShare/d), velocity - StarSpeed*LightShare along x;
//   centre of mass: V = InputSpeed for d < 1, else InputSpeed/sqrt(d).
// A distance about a star below that star's radius (0 included) is raised to the radius and
// stored back into InputDistance. The running state is not touched: the next reset copies
// TestBodyStart in. An input that is not finite changes nothing and gives false.
bool InitialStateFromInputs(ThreeBodyState& s);

// Re-expresses TestBodyStart about the origin whose flag is now set, so the planet keeps its
// place and velocity: ReexpressStartAboutOrigin, then InputSpeed in units of the circular
// speed about that origin (the speed V relative to it: V/sqrt(share/d) about a star; about the
// centre of mass V for d < 1, else V*sqrt(d)); a speed that cannot be expressed so (d = 0)
// leaves InputSpeed as it was.
void ConvertInputOrigin(ThreeBodyState& s);

// The part of ConvertInputOrigin that does not depend on the program's speed units:
// InputDistance, InputAngle and InputDirection, and the angle and direction (radians and
// degrees) of the origin's FrameStart. Reads the frame-start distances the last
// InitialStateFromInputs left. Returns the planet's speed relative to the new origin.
double ReexpressStartAboutOrigin(ThreeBodyState& s);

}  // namespace threebody
