#pragma once
// The scale of the magnifier: the part of the sequential body's osculating orbit still ahead of
// it (or, for a nearly radial flight, the stretch from the launch site to the top of the climb)
// boxed and fitted to 85 per cent of the magnifier's picture along its tighter side, the box's
// centre at the picture's centre. A model point (x, y) of the run's frame lies at the pixel
// (OriginX + Scale x, OriginY - Scale y).

#include "ballistics/model/ballistic_state.h"

namespace ballistics {

// The part of the picture the box fills along its tighter side.
inline constexpr double kMagnifierFill = 0.85;
// Past this many pixels a planet radius the magnifier draws no planet, atmosphere or axes.
inline constexpr double kMagnifierPlanetLimit = 5000;

struct MagnifierBox {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    void add(double x, double y);
};

struct MagnifierScale {
    int Width = 1, Height = 1;  // the magnifier's picture, pixels
    double Scale = 1;           // pixels per planet radius; also the planet's radius there
    double OriginX = 0, OriginY = 0;
};

// The box of the current sequential launch from the body state run.Body (from the launch's start
// state while no launch is under way, StepCount 0): the body, then for a
// launch whose stored e is 0.98 or more the launch site and, while the body climbs, the top of
// the fall line at 2a; otherwise the osculating conic followed forwards in the sense of flight
// for at most one turn, until it runs off to infinity or dips below r = 0.975.
MagnifierBox ComputeMagnifierBox(const BallisticModel& model);

// The scale and origin for a picture of `width` x `height` pixels (each taken as at least 1). A
// side of the box that is exactly 0 counts as 0.1 planet radii, and one shorter than
// kLeastMagnifiedSide as that, so that the scale stays finite and the picture's pixels stay
// within reach of single precision.
inline constexpr double kLeastMagnifiedSide = 1e-4;
MagnifierScale ComputeMagnifierScale(const BallisticModel& model, int width, int height);

}  // namespace ballistics
