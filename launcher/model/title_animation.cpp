/*
 * Sets up and advances the title animation. SetTitleConstants fixes the step counts, step
 * constants and semi-axes, and is called before ResetTitleOrbit places the planet at its start
 * apse. Each step moves the planet one Kepler step and turns the circling body by the same step. A
 * tick runs kFramesPerTick frames of StepsPerFrame steps and calls the sink after each frame.
 */
#include "launcher/model/title_animation.h"

#include <cmath>

namespace zentaro {

void SetTitleConstants(TitleAnimation& a) {
    a.StepsPerRevolution = 300;
    a.StepsPerFrame = 3;
    a.Step = tessmoor::KeplerStepConstants::forStepsPerUnit(a.StepsPerRevolution);
    a.PhaseStep = a.Step.h;
    a.TitleSpeed = 1.27;
    // Vis-viva at r = 1: v^2 = 2 - 1/a; the start is an apse, so b = r v sqrt(a) / 1.
    a.SemiMajor = static_cast<float>(1 / (2 - a.TitleSpeed * a.TitleSpeed));
    a.SemiMinor = static_cast<float>(std::sqrt(static_cast<double>(a.SemiMajor)) * a.TitleSpeed);
}

void ResetTitleOrbit(TitleAnimation& a) {
    a.Planet.start(-1, 0, 0, a.TitleSpeed);
    a.Phase = -1.570796326794895;
}

void TitleOrbitStep(TitleAnimation& a) {
    tessmoor::KeplerStep(a.Planet, a.Step);
    a.Phase += a.PhaseStep;
}

void TitleAnimationTick(TitleAnimation& a, TitleAnimationSink& sink) {
    for (int frame = 0; frame < kFramesPerTick; ++frame) {
        for (int i = 0; i < a.StepsPerFrame; ++i) TitleOrbitStep(a);
        sink.titleFrame(a);
    }
}

}  // namespace zentaro
