/*
 * Builds the step-size products that KeplerStepWith reads, and puts a body at a start state whose
 * kept factor k fits that state.
 */
#include "common/core/kepler_step.h"

namespace tessmoor {

KeplerStepConstants KeplerStepConstants::forStep(double h) {
    KeplerStepConstants c;
    c.h = h;
    c.halfH = h / 2;
    c.hSquaredQuarter = c.halfH * c.halfH;
    c.hSquaredHalf = h * c.halfH;
    c.hSquaredSixth = h * c.halfH / 3;
    c.hSixth = c.halfH / 3;
    return c;
}

KeplerStepConstants KeplerStepConstants::forStepsPerUnit(int stepsPerUnit) {
    return forStep(2 * kPi / stepsPerUnit);
}

void KeplerBody::start(double x0, double y0, double vx0, double vy0) {
    x = x0;
    y = y0;
    vx = vx0;
    vy = vy0;
    r = std::sqrt(x0 * x0 + y0 * y0);
    // The first step takes a1 = k * X, so k must be the start point's own factor.
    k = -1.0 / (r * r * r);
    dx = 0;
    dy = 0;
}

}  // namespace tessmoor
