#pragma once
// quessel's simulation: the framework's record and operations as they are, with quessel's
// start-up options, the parameter panel's defaults and the step items of its six windows.

#include <array>

#include "threebody/model/step_counts.h"
#include "threebody/model/three_body_sim.h"

namespace threebody {

namespace quessel {

// The step items of the six main windows, by ViewIndex.
inline constexpr std::array<StepLimits, view::Count> kViewStepLimits{{
    {1.5, 50, 1.5, 1000, 50},    // Form_Helio
    {1.5, 50, 1.5, 1000, 50},    // Form_Planet
    {1.5, 50, 1.5, 5000, 50},    // Form_Cen
    {1.5, 20, 1.5, 1000, 50},    // Form_HelCen
    {1.25, 50, 1.25, 5000, 50},  // Form_HelGeo
    {1.5, 50, 1.5, 1000, 50},    // Form_GeoCen
}};

// The start-up's option and step defaults: stars, dark sky, traces, osculating orbits and
// sounds on, 12 marks per revolution, no auxiliary window wanted yet, the centre of mass as
// origin (the panel's load then decodes its own), trace width 1; 150 ticks per mark, 12 marks
// per revolution, 85 substeps per tick.
void SetStartOptions(ThreeBodyState& s);

// The panel's default inputs: mass ratio 0.5, stars' speed 1, the planet 0.24 from the origin
// at angle 0 with speed 1 and direction 90, both radii 0.015; the shares and the binary's
// elements that go with them (a = b = 1, T = 2*pi).
void SetDefaultInputs(ThreeBodyState& s);

}  // namespace quessel

class QuesselSim final : public ThreeBodySim {
public:
    using ThreeBodySim::ThreeBodySim;

    std::unique_ptr<ThreeBodySim> NewDraft() const override;

    // quessel::SetStartOptions.
    void SetStartOptions() override;
    // quessel::SetDefaultInputs.
    void SetDefaultInputs() override;
};

}  // namespace threebody
