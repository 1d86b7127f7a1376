/*
 * Gives quessel's simulation its start-up options and panel defaults as free functions on
 * ThreeBodyState. The QuesselSim overrides pass them their own state, and NewDraft builds a new
 * QuesselSim from the current state.
 */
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
    SetPanelDefaults(s, {.massRatio = 0.5, .starSpeed = 1, .distance = 0.24, .angle = 0, .speed = 1,
                         .direction = 90, .heavyRadius = 0.015, .lightRadius = 0.015});
    // Mass ratio 0.5 makes the total 1.5, so the heavy star takes 1/1.5 of the mass and the light
    // star 0.5/1.5.
    s.HeavyShare = 1 / 1.5;
    s.LightShare = 0.5 / 1.5;
    s.BinarySemiMajor = 1;
    s.BinarySemiMinor = std::abs(s.StarSpeed);
    s.BinaryPeriod = 2 * kPi;
}

}  // namespace quessel

std::unique_ptr<ThreeBodySim> QuesselSim::NewDraft() const { return std::make_unique<QuesselSim>(state()); }

void QuesselSim::SetStartOptions() { quessel::SetStartOptions(state()); }

void QuesselSim::SetDefaultInputs() { quessel::SetDefaultInputs(state()); }

}  // namespace threebody
