#include "threebody/quessel/model/quessel_sim.h"

#include <cmath>

namespace threebody {

namespace quessel {

void SetStartOptions(ThreeBodyState& s) {
    SetSharedStartOptions(s, {.ticksPerMark = 150, .marksPerPeriod = 12, .substepsPerTick = 85});
    s.MarksStyle = 12;
    s.OriginCentreFlag = kTrue;
}

void SetDefaultInputs(ThreeBodyState& s) {
    s.MassRatio = 0.5;
    s.InputAngle = 0;
    s.StarSpeed = 1;
    s.InputDistance = 0.24;
    s.InputSpeed = 1;
    s.InputDirection = 90;
    s.HeavyRadius = 0.015;
    s.LightRadius = 0.015;
    s.HeavyShare = 1 / 1.5;
    s.LightShare = 0.5 / 1.5;
    s.BinarySemiMajor = 1;
    s.BinarySemiMinor = std::abs(s.StarSpeed);
    s.BinaryPeriod = 2 * kPi;
}

}  // namespace quessel

void QuesselSim::SetStartOptions() { quessel::SetStartOptions(state()); }

void QuesselSim::SetDefaultInputs() { quessel::SetDefaultInputs(state()); }

}  // namespace threebody
