#pragma once
// The drag-free trajectories of the launches and the envelope of an equal-speed family, as
// points in the run's frame (planet radii); the picture maps and draws them.
//
// A family of launches from one point r0 with one speed and any direction has orbits of one
// semi-major axis a; their empty foci lie on the circle of radius 2a - r0 about the launch
// point, and their envelope is the ellipse with one focus at the planet's centre and the other
// at the launch point: E = r0 / (4a - r0), p = (1 + E)(2a - r0).

#include "ballistics/model/ballistic_state.h"
#include "ballistics/model/osculating_elements.h"

#include <optional>
#include <vector>

namespace ballistics {

// The Kepler elements of the conic through a body state (GM 1, planet radius 1; see
// osculating_elements.h for the formulas), for a sense of
// flight `sense` (+1, -1, or 0 for none): the body's direction angle, clockwise from the frame's
// upward axis; a = r / (2 - r v^2); e; the apsides; the parameter p = (1 + e) rp; and the apsis
// angle, the body's true anomaly, so that the perigee lies at direction angle - apsis angle.
struct ConicElements {
    double angle = 0;
    double semiMajorAxis = 0, eccentricity = 0, perigee = 0, apogee = 0, parameter = 0, apsisAngle = 0;
};
ConicElements ConicElementsOf(const BodyState& body, double sense);

// The conic from the body on, `chords` chords of equal angle covering one turn in the sense of
// flight: chords + 1 points, the first the body's.
std::vector<tessmoor::Vec2> ConicPoints(const ConicElements& c, double sense, int chords);

// The conic through a body state, traced in the direction of flight: 1001 points (the first is
// the body's start, 1000 chords cover one turn), the apsides and the empty focus.
struct TheoryConic {
    bool radial = false;            // a fall line from the centre to Top
    tessmoor::Vec2 top;             // the top of a fall line, at 2a
    std::vector<tessmoor::Vec2> points;
    double semiMajorAxis = 0, eccentricity = 0, perigee = 0, apogee = 0, apsisAngle = 0;
    bool hasAxis = false;           // stored e > 0.001: the major axis and the empty focus
    tessmoor::Vec2 perigeePoint, apogeePoint, emptyFocus;
    bool markerOutsidePlanet = false;  // the marker (top or empty focus) lies above the surface
};

// The conic of launch i through `body`; none when the launch's a is 60 or more.
std::optional<TheoryConic> TheoreticalTrajectory(const BallisticModel& model, int i, const BodyState& body);

// Whether the list forms an envelope family: at least three launches from one place, height
// (above the surface) and speed, launch 1 faster than 0.3 and not escaping.
bool IsEnvelopeFamily(const BallisticShared& shared);

struct EnvelopeCurves {
    std::vector<tessmoor::Vec2> envelope;  // 1001 points, closed
    tessmoor::Vec2 launchPoint;            // centre of the circle of empty foci
    double fociRadius = 0;                 // 2a - r0
};

// The envelope of the family, from the entered launch (its place, height and semi-major axis),
// which the panel leaves as the family's launch.
EnvelopeCurves EnvelopeOfFamily(const BallisticModel& model);

}  // namespace ballistics
