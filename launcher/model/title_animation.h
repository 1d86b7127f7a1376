#pragma once
// The launcher's title animation: a planet on a Kepler ellipse about a star, in natural units
// (gravitational parameter 1, the unit circle's period 2 pi), beside a second body that circles
// the star at a constant angular rate. The planet moves by the package's orbit step; the picture
// is fed once a frame (title_picture.h).

#include "common/core/kepler_step.h"

#include <cstdint>

namespace zentaro {

struct TitleAnimation {
    double TitleSpeed = 1.27;               // the planet's start speed at distance 1
    std::int16_t StepsPerRevolution = 300;  // steps in one turn of the circling body
    std::int16_t StepsPerFrame = 3;
    tessmoor::KeplerStepConstants Step;     // StepH = 2 pi / StepsPerRevolution and its derived forms
    // PosX, PosY, VelX, VelY; Distance and LastFactor (-1/r^3) of the last stage point evaluated.
    tessmoor::KeplerBody Planet;
    double Phase = 0;      // angle of the circling body, radians from the upward direction
    double PhaseStep = 0;  // equal to the step
    float SemiMajor = 0;   // a = 1 / (2 - v^2)
    float SemiMinor = 0;   // b = sqrt(a) v
};

// Radius of the circle on which the second body moves.
inline constexpr double kCircleRadius = 0.94;

// Steps, step constants, start speed and the ellipse's semi-axes.
void SetTitleConstants(TitleAnimation& a);

// The planet at (-1, 0) with velocity (0, TitleSpeed); the circling body at -pi/2.
void ResetTitleOrbit(TitleAnimation& a);

// One step of the planet and one phase step of the circling body.
void TitleOrbitStep(TitleAnimation& a);

// What the title picture does at the end of each frame of a tick.
class TitleAnimationSink {
public:
    virtual ~TitleAnimationSink() = default;
    virtual void titleFrame(const TitleAnimation& a) = 0;
};

// Frames in one tick of the launcher's timer.
inline constexpr int kFramesPerTick = 3;

// One timer tick: three frames, each StepsPerFrame steps and then the sink.
void TitleAnimationTick(TitleAnimation& a, TitleAnimationSink& sink);

}  // namespace zentaro
